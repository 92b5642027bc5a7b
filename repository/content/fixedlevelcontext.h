#pragma once

// A client context that stands at the versions it is given and reaches no server, for programs
// and tests that run without a repository session: it installs itself while it lives, stands at
// the deepest version set, has no customisation files on the levels, and takes role changes
// without recording them.
//
//     FixedLevelContext context;
//     context.phase = phaseVersion;   // Q5_... settings qualified by the phase's type now count

#include "repository/content/levelcontext.h"

namespace pim {

class FixedLevelContext : public LevelContext {
public:
    FixedLevelContext();
    ~FixedLevelContext() override;

    int currentLevel() override;
    LevelPath currentLevelIdPath() override { return LevelPath(); }
    int setLevelIds(const LevelPath &) override { return 0; }
    ConfigVersion currentConfig() override { return config; }
    PhaseVersion currentPhase() override { return phase; }
    SystemVersion currentSystem() override { return system; }
    FileVersion currentFile() override { return file; }
    int customFileExistsAt(int, const String &, const String &, const String &) override { return 0; }
    int downLoadCustomFile(const String &, const String &, const String &, const PathName &) override { return -1; }
    int roleActivated(const SecurityLevel &, const String &) override { return 0; }
    int roleDeactivated(const SecurityLevel &, const String &) override { return 0; }
    int refreshRoles() override { return 0; }

    ConfigVersion config;
    PhaseVersion phase;
    SystemVersion system;
    FileVersion file;
};

}  // namespace pim
