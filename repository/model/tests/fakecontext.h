/*
 * Stands in for the client's level context, so that code which asks for the current level or for
 * customisation files gets answers that a test has chosen. Constructing the object installs it as
 * the context and destroying it installs null, so only one should live at a time. Answers come
 * from public members that the test fills beforehand, while the calls that would change something
 * only append to lists which the test reads afterwards. Phase, system version and file version are
 * null handles throughout.
 */
#pragma once

// A client context for tests: it stands where the test puts it, serves the customisation
// files it is given and records what it is told about roles.

#include "foundation/files/pathname.h"
#include "repository/content/levelcontext.h"
#include "repository/interfaces.h"

#include <map>
#include <string>
#include <vector>

namespace pim::testing {

// A client context that stands where the test puts it.
class FakeContext : public LevelContext {
public:
    FakeContext() { install(this); }
    ~FakeContext() override { install(nullptr); }

    int currentLevel() override { return level; }
    LevelPath currentLevelIdPath() override { return path; }
    // Records the request but leaves path as it is; a test that expects the context to move must
    // set path itself.
    int setLevelIds(const LevelPath &ids) override
    {
        reestablished.push_back(ids);
        return setLevelIdsResult;
    }
    ConfigVersion currentConfig() override { return config; }
    PhaseVersion currentPhase() override { return PhaseVersion(); }
    SystemVersion currentSystem() override { return SystemVersion(); }
    FileVersion currentFile() override { return FileVersion(); }
    // Files are found under "name.type", for example "menu.txt" for name menu and type txt. The
    // level and the last argument play no part.
    int customFileExistsAt(int, const String &name, const String &type, const String &) override
    {
        return etcFiles.count(std::string(name.text()) + "." + type.text()) ? 1 : 0;
    }
    // Returns -1 for a file that is not in the map and otherwise the result of the write, so a
    // failed write reaches the caller too.
    int downLoadCustomFile(const String &name, const String &type, const String &, const PathName &target) override
    {
        const auto found = etcFiles.find(std::string(name.text()) + "." + type.text());
        return found == etcFiles.end() ? -1 : target.write(String(found->second.c_str()));
    }
    int roleActivated(const SecurityLevel &, const String &role) override { return recordRole("activate", role); }
    int roleDeactivated(const SecurityLevel &, const String &role) override { return recordRole("deactivate", role); }
    int refreshRoles() override { return recordRole("update", String("")); }
    // Notes the call as "what role" and returns the result chosen by the test. For refreshRoles
    // the role is empty, so the entry is "update " with a trailing space.
    int recordRole(const std::string &what, const String &role)
    {
        roleCalls.push_back(what + " " + role.text());
        return roleResult;
    }

    int level = 0;
    LevelPath path;
    int setLevelIdsResult = 0;
    std::vector<LevelPath> reestablished;
    ConfigVersion config;
    std::map<std::string, std::string> etcFiles;
    int roleResult = 0;
    std::vector<std::string> roleCalls;
};

}  // namespace pim::testing
