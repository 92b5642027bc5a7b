// Starts the test peer with a small repository and works on the properties of one of its
// diagrams through the property information: loads them (one "loadProperties"), changes one,
// removes one, adds one with an item reference in its value, saves (one "saveProperties"), and
// prints what the peer decoded from the save and what a reload shows. Identities the client
// made itself are printed as placeholders (new1, new2, ...) in the order they first appear, so
// the output is the same on every run.
//
//     diagramimage [PEER.py SCENARIO.json]
//
// Without arguments it uses the peer and scenario of the source tree it was built from. Exit
// status 0 when every step succeeded, 1 otherwise, with the broker's messages.

#include "diagram/image/pipropinfo.h"
#include "diagram/image/pipropitemref.h"
#include "diagram/image/piproperty.h"
#include "diagram/image/scopecode.h"
#include "examples/peerbroker.h"
#include "foundation/exceptionhandler.h"
#include "repository/interfaces.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using namespace pim;

namespace {

constexpr std::uint32_t repositoryImplementation = 0x00030001;
constexpr std::uint32_t peerHost = 0x7F000001;

// "Class#serial" for the repository's own objects, a placeholder for the client's.
class Identities {
public:
    std::string nameOf(const OBID &id)
    {
        if (id == OBID::nil) return "-";
        if (id.host() == peerHost && id.time() == 0)
            return std::string(id.className().text()) + "#" + std::to_string(id.serial());
        const std::string text = id.asString().text();
        const auto found = placeholders_.find(text);
        if (found != placeholders_.end()) return found->second;
        return placeholders_[text] = "new" + std::to_string(placeholders_.size() + 1);
    }

private:
    std::map<std::string, std::string> placeholders_;
};

void printProperties(const char *heading, const PIPropInfo &info, Identities &identities)
{
    std::printf("%s\n", heading);
    for (const PIProperty *property : info.properties()) {
        std::printf("  %s = %s  [%s]\n", property->name().text(), property->value().text(),
                    identities.nameOf(property->obid()).c_str());
        for (const PIPropItemRef *itemRef : property->itemRefs())
            std::printf("    item reference %s: %s '%s' at %d, %d, %s\n", identities.nameOf(itemRef->obid()).c_str(),
                        itemRef->type().text(), itemRef->name().text(), itemRef->nameBegin(), itemRef->nameLength(),
                        ScopeCode::names.nameOf(itemRef->scope()));
    }
}

// The "records" texts of the peer's decoded saves, in the order logged.
void printDecoded(const std::string &logPath)
{
    std::ifstream log(logPath);
    const std::string marker = "\"records\": \"";
    for (std::string line; std::getline(log, line);) {
        if (line.find("\"kind\": \"decoded\"") == std::string::npos) continue;
        const std::size_t start = line.find(marker);
        if (start == std::string::npos) continue;
        std::string records;
        for (std::size_t at = start + marker.size(); at < line.size() && line[at] != '"'; ++at) {
            if (line[at] == '\\' && at + 1 < line.size()) ++at;
            records += line[at];
        }
        std::printf("the peer decoded: %s\n", records.c_str());
    }
}

int work(const std::string &logPath)
{
    Identities identities;
    const PropertyObject orders(OBID(100, peerHost, 0, "Graph", repositoryImplementation, 0));
    PIPropInfo info;
    if (info.edit(orders) != 0) return 1;
    printProperties("loaded:", info, identities);

    info.changeProperty("status", "reviewed");
    info.removeProperty("reviewer");
    PIProperty *owner = info.newProperty("owner", "Ledger team");
    new PIPropItemRef(owner, "class", ScopeCode::scopeSystem, 0, 6);  // owned by the property
    if (info.save() != 0) return 1;
    printDecoded(logPath);

    if (info.load(orders) != 0) return 1;
    printProperties("reloaded:", info, identities);
    info.quit();
    return ExceptionHandler::current()->count() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *peer = argc == 3 ? argv[1] : PIM_PEER;
    const char *scenario = argc == 3 ? argv[2] : PIM_SCENARIO;
    std::string logPath = (std::filesystem::temp_directory_path() / "diagramimage-log-XXXXXX").string();
    const int logFile = mkstemp(logPath.data());
    if (logFile < 0) return 1;
    close(logFile);
    int status = 1;
    {
        const PeerBroker broker(argv[0], peer, {scenario, "--log=" + logPath, "--limit=60"});
        if (broker.opened()) status = work(logPath);
        if (broker.opened() && status != 0) ExceptionHandler::current()->print();
    }
    std::remove(logPath.c_str());
    return status;
}
