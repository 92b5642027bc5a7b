// Starts the test peer with a small repository and prints its tree of levels and versions
// through the generated client classes: the corporate, its projects, each project's
// configurations and phases, each phase's systems, and the versions of every configuration,
// phase and system. Every object costs one "_packObject()" request, the first time one of its
// attributes is read.
//
//     repositorytree [PEER.py SCENARIO.json]
//
// Without arguments it uses the peer and scenario of the source tree it was built from. Exit
// status 0 when the whole tree was read, 1 otherwise, with the broker's messages.

#include "examples/peerbroker.h"
#include "foundation/messages/exceptionhandler.h"
#include "repository/interfaces.h"

#include <cstdio>
#include <string>

using namespace pim;

namespace {

// The repository's implementation and the corporate's serial in the scenario.
constexpr std::uint32_t repositoryImplementation = 0x00030001;
constexpr std::uint32_t corporateSerial = 1;

void indent(int depth)
{
    std::printf("%*s", 2 * depth, "");
}

// One line per version: number, status, name, creator and the version it was derived from.
template <class Handle> void printVersions(const ORB_Sequence<Handle> &versions, int depth)
{
    for (int i = 0; i < versions.count(); ++i) {
        const Handle &version = versions.elementAt(i);
        if (version.isNull()) continue;
        const char *status = Version::StatusNames.nameOf(version->status());
        indent(depth);
        std::printf("version %s [%s]", version->versionNumber().text().text(), status ? status : "?");
        if (!version->versionName().isEmpty()) std::printf(" \"%s\"", version->versionName().text());
        std::printf(" by %s", version->creator().text());
        const Version base = version->baseVersion();
        if (!base.isNull()) std::printf(", from %s", base->versionNumber().text().text());
        std::printf("\n");
    }
}

void printSystems(const Phase &phase, int depth)
{
    const ORB_Sequence<System> systems =
        phase->systemList().isNull() ? ORB_Sequence<System>() : phase->systemList()->systems();
    for (int i = 0; i < systems.count(); ++i) {
        const System &system = systems.elementAt(i);
        indent(depth);
        std::printf("system %s (%s)\n", system->name().text(), system->type().text());
        if (!system->systemVersionList().isNull())
            printVersions(system->systemVersionList()->systemVersions(), depth + 1);
    }
}

void printProject(const Project &project, int depth)
{
    indent(depth);
    std::printf("project %s\n", project->name().text());
    const ConfigList configList = project->configList();
    const ORB_Sequence<Config> configs = configList.isNull() ? ORB_Sequence<Config>() : configList->configs();
    for (int i = 0; i < configs.count(); ++i) {
        const Config &config = configs.elementAt(i);
        indent(depth + 1);
        std::printf("configuration %s\n", config->name().text());
        if (!config->configVersionList().isNull())
            printVersions(config->configVersionList()->configVersions(), depth + 2);
    }
    const PhaseList phaseList = project->phaseList();
    const ORB_Sequence<Phase> phases = phaseList.isNull() ? ORB_Sequence<Phase>() : phaseList->phases();
    for (int i = 0; i < phases.count(); ++i) {
        const Phase &phase = phases.elementAt(i);
        indent(depth + 1);
        std::printf("phase %s (%s)\n", phase->name().text(), phase->type().text());
        if (!phase->phaseVersionList().isNull()) printVersions(phase->phaseVersionList()->phaseVersions(), depth + 2);
        printSystems(phase, depth + 2);
    }
}

// The whole tree; 0 when every read succeeded.
int printTree()
{
    Corporate corporate(OBID(corporateSerial, 0x7F000001, 0, "Corporate", repositoryImplementation, 0));
    if (corporate.isNull()) return 1;
    // The first read loads the corporate; without it there is no tree to walk.
    const String name = corporate->name();
    if (ExceptionHandler::current()->count() != 0) return 1;
    std::printf("corporate %s, release %s, at %s\n", name.text(), corporate->productRelease().text(),
                corporate->location().text());
    const ProjectList projectList = corporate->projectList();
    const ORB_Sequence<Project> projects = projectList.isNull() ? ORB_Sequence<Project>() : projectList->projects();
    for (int i = 0; i < projects.count(); ++i) printProject(projects.elementAt(i), 1);
    return ExceptionHandler::current()->count() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *peer = argc == 3 ? argv[1] : PIM_PEER;
    const char *scenario = argc == 3 ? argv[2] : PIM_SCENARIO;
    const PeerBroker broker(argv[0], peer, {scenario, "--limit=600"});
    if (!broker.opened()) return 1;
    const int status = printTree();
    if (status != 0) ExceptionHandler::current()->print();
    return status;
}
