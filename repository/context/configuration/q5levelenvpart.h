#pragma once

// The settings one repository level gives: the customisation file "q5env" of type "q5env"
// (location "etc") of the client context's current project, configuration version, phase
// version or system version, read into a part of the level configuration (Q5CCEnvironment).
//
// The repository is outside input: a line setting a program the process runs, a key (of the
// scrambler or of enciphered scripts), the installation directory or the broker's address
// (also in a qualified form, "name__qualifier"), the help viewer or one of the client context's own
// variables is left out with the WARNING 115027.

#include "foundation/configuration/q5environment.h"
#include "repository/interfaces.h"

namespace pim {

class Q5LevelEnvPart : public Q5Environment {
public:
    // levelKind: 2 project, 3 configuration version, 4 phase version, 5 system version.
    explicit Q5LevelEnvPart(int levelKind) : levelKind_(levelKind) {}

    // Empty when there is no level; else the level's file, fetched through a temporary file
    // of its own: 0, or -1 (the part empty) when it is missing (no message) or cannot be
    // fetched or read.
    int load() override;
    // Follows the client context's current object of the level: 1 when it changed and the
    // part was loaded again (whatever the load gave), else 0.
    int update();
    // Lets go of the level's object, keeping the settings.
    void releaseLevel() { level_ = CustomLevelVersion(); }

    int levelKind() const { return levelKind_; }
    const CustomLevelVersion &level() const { return level_; }

    // Whether a repository level may set the variable.
    static bool acceptedFromLevel(const String &name);

private:
    CustomLevelVersion currentLevel() const;
    void dropRefusedSettings();

    int levelKind_;
    CustomLevelVersion level_;
};

}  // namespace pim
