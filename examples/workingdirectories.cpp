// The working directories of a small project kept in step with its repository, played by the
// test peer: the directories laid out in a temporary home directory, then an external file
// version frozen, unfrozen and given the contents of another version, with the tree and its
// modes printed after each step.
//
//     workingdirectories tests/peer/projectscenario.py

#include "foundation/messages/exceptionhandler.h"
#include "orb/admin/orb_open.h"
#include "repository/content/fixedlevelcontext.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"
#include "tests/peer/peerprocess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace pim;

constexpr std::uint32_t repositoryImplementation = 0x00030001;

OBID objectId(const char *className, std::uint32_t serial, std::int32_t userData = 0)
{
    return OBID(serial, 0x7F000001, 1000, className, repositoryImplementation, userData);
}

void printTree(const std::string &title, const std::filesystem::path &home)
{
    std::cout << "== " << title << "\n";
    std::vector<std::filesystem::path> paths;
    for (auto &entry : std::filesystem::recursive_directory_iterator(home)) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const auto &path : paths) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", info.st_mode & 07777);
        std::cout << "  " << mode << "  " << std::filesystem::relative(path, home).string();
        if (S_ISREG(info.st_mode)) {
            std::ifstream in(path);
            std::string first;
            std::getline(in, first);
            std::cout << "  (" << info.st_size << " bytes: \"" << first << "\")";
        } else {
            std::cout << "/";
        }
        std::cout << "\n";
    }
}

// The step's result and the messages it raised.
bool report(const char *step, int result)
{
    std::cout << step << ": " << result << "\n";
    ExceptionHandler *handler = ExceptionHandler::current();
    for (int i = 0; i < handler->count(); ++i)
        std::cout << "  message " << handler->at(i).number() << ": " << handler->at(i).text().text() << "\n";
    handler->clear();
    return result == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: workingdirectories PROJECTSCENARIO.py\n";
        return 2;
    }
    char pattern[] = "/tmp/workingdirectories-XXXXXX";
    const std::filesystem::path home = ::mkdtemp(pattern);
    ::setenv("HOME", home.c_str(), 1);
    const testing::PeerProcess peer(argv[1], {});
    if (peer.brokerPort == 0) {
        std::cerr << "the test peer did not start\n";
        return 1;
    }
    std::string port = "-Q5_brokerport=" + std::to_string(peer.brokerPort);
    char *orbArguments[] = {argv[0], port.data(), const_cast<char *>("-Q5_orb_timeout=10000"), nullptr};
    int orbCount = 3;
    if (orb_open(orbCount, orbArguments) != 0) {
        std::cerr << "the broker did not open\n";
        return 1;
    }
    bool good = true;
    {
        const ConfigVersion release(objectId("ConfigVersion", 4));
        // Where the user stands: in the configuration version, as a session's client context would.
        FixedLevelContext context;
        context.config = release;
        const SystemVersion billing(objectId("SystemVersion", 8));
        const ExternalFileVersion notes(objectId("ExternalFileVersion", 10, 10));
        const ExternalFileVersion plan(objectId("ExternalFileVersion", 12, 12));

        // The directories of the levels, and a working file written by the user.
        const Location directory = billing->path(release);
        good = report("layout", directory.makePath()) && good;
        const PathName notesFile = notes->path(release);
        std::ofstream(notesFile.path()) << "Notes written in the working directory.\n";
        ::chmod(notesFile.path(), 0644);
        printTree("laid out", home);

        good = report("freeze", notes->freeze("first release")) && good;
        printTree("frozen: uploaded, read-only", home);
        good = report("unfreeze", notes->unfreeze(release)) && good;
        printTree("unfrozen: writable again", home);
        good = report("copy", notes->copy(plan)) && good;
        printTree("copied: the frozen plan's stored contents", home);
    }
    releaseCachedStates();
    orb_close();
    std::filesystem::remove_all(home);
    std::cout << (good ? "== done\n" : "== failed\n");
    return good ? 0 : 1;
}
