// Starts the test peer with a small repository and works on one of its diagrams. First its
// properties through the property information: loads them (one "loadProperties"), changes one,
// removes one, adds one with an item reference in its value, saves (one "saveProperties").
// Then the whole graph through a graph image with the information attached: loads it (one
// "loadGraph"), moves a node, retypes a label, deletes a segment, sets a node's property, saves
// (one "saveGraph"). After each save it prints what the peer decoded and what a reload shows.
// Identities the client made itself are printed as placeholders (new1, new2, ...) in the order
// they first appear, so the output is the same on every run.
//
//     diagramimage [PEER.py SCENARIO.json]
//
// Without arguments it uses the peer and scenario of the source tree it was built from. Exit
// status 0 when every step succeeded, 1 otherwise, with the broker's messages.

#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/filabel.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/graph/fisegment.h"
#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/properties/pipropitemref.h"
#include "diagram/image/properties/piproperty.h"
#include "diagram/image/scopecode.h"
#include "examples/peerbroker.h"
#include "foundation/messages/exceptionhandler.h"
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

void printGraph(const char *heading, const FIGraph &image, Identities &identities)
{
    std::printf("%s\n", heading);
    for (const FINode *node : image.nodes()) {
        std::printf("  node %s %s at %g, %g", identities.nameOf(node->obid()).c_str(), node->type().text(), node->x(),
                    node->y());
        for (const FILabel *label : node->labels())
            std::printf(", %s '%s'", label->type().text(), label->value().text());
        for (const FIProperty *property : node->properties())
            std::printf(", %s = %s", property->name().text(), property->value().text());
        std::printf("\n");
    }
    for (const FIConnector *connector : image.connectors()) {
        std::printf("  connector %s %s from %s to %s, segments", identities.nameOf(connector->obid()).c_str(),
                    connector->type().text(), identities.nameOf(connector->fromId()).c_str(),
                    identities.nameOf(connector->toId()).c_str());
        for (const FISegment *segment = connector->firstSegment(); segment; segment = segment->next())
            std::printf(" %s", identities.nameOf(segment->obid()).c_str());
        std::printf("\n");
    }
}

// The "records" texts of the peer's decoded saves after the first `skip`, in the order logged.
void printDecoded(const std::string &logPath, int skip)
{
    std::ifstream log(logPath);
    const std::string marker = "\"records\": \"";
    int seen = 0;
    for (std::string line; std::getline(log, line);) {
        if (line.find("\"kind\": \"decoded\"") == std::string::npos || seen++ < skip) continue;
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

const OBID orders(100, peerHost, 0, "Graph", repositoryImplementation, 0);

int workOnProperties(const std::string &logPath, Identities &identities)
{
    PIPropInfo info;
    if (info.edit(PropertyObject(orders)) != 0) return 1;
    printProperties("loaded:", info, identities);

    info.changeProperty("status", "reviewed");
    info.removeProperty("reviewer");
    PIProperty *owner = info.newProperty("owner", "Ledger team");
    new PIPropItemRef(owner, "class", ScopeCode::scopeSystem, 0, 6);  // owned by the property
    if (info.save() != 0) return 1;
    printDecoded(logPath, 0);

    if (info.load(PropertyObject(orders)) != 0) return 1;
    printProperties("reloaded:", info, identities);
    info.quit();
    return ExceptionHandler::current()->count() == 0 ? 0 : 1;
}

int workOnGraph(const std::string &logPath, Identities &identities)
{
    PIPropInfo info;
    FIGraph image;
    image.setPropertyInfo(&info);
    if (image.edit(Graph(orders)) != 0) return 1;
    printGraph("graph loaded:", image, identities);
    FINode *order = image.findNode(Node(OBID(130, peerHost, 0, "Node", repositoryImplementation, 0)));
    FIConnector *association = image.connectors().first();
    if (!order || !association || association->segments().count() != 2) return 1;
    order->setPosition(20, 60);
    order->labels().first()->setType("title");
    delete association->lastSegment();
    order->setProperty("colour", "blue");
    info.changeProperty("status", "approved");
    if (image.save() != 0) return 1;
    // The properties' own save came first and was shown.
    printDecoded(logPath, 1);

    FIGraph reloaded;
    if (reloaded.load(Graph(orders)) != 0) return 1;
    printGraph("graph reloaded:", reloaded, identities);
    return ExceptionHandler::current()->count() == 0 ? 0 : 1;
}

int work(const std::string &logPath)
{
    Identities identities;
    if (workOnProperties(logPath, identities) != 0) return 1;
    return workOnGraph(logPath, identities);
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
        const PeerBroker broker(argv[0], peer, {scenario, "--log=" + logPath, "--limit=600"});
        if (broker.opened()) status = work(logPath);
        if (broker.opened() && status != 0) ExceptionHandler::current()->print();
    }
    std::remove(logPath.c_str());
    return status;
}
