#pragma once

// What the working-directory operations need of the client context: where the user stands in
// the repository, the current versions, the customisation files along the levels and the roles
// activated at security levels. The client context of the repository session implements it:
// the first process-wide client context installs itself and a creator through which global()
// makes it on first use; tests install a fake. Without either the context stands at level 0:
// no current versions, no customisation files on the levels, nothing to re-establish.

#include "foundation/files/pathname.h"
#include "foundation/text/string.h"
#include "repository/content/levelpath.h"
#include "repository/interfaces.h"

namespace pim {

class LevelContext {
public:
    // The depth of the current level path: 0 none, 1 corporate, 2 project, 3 configuration
    // version, 4 phase version, 5 system version, 6 file version.
    enum Level {
        none = 0,
        corporate = 1,
        project = 2,
        configVersion = 3,
        phaseVersion = 4,
        systemVersion = 5,
        fileVersion = 6
    };

    virtual ~LevelContext();

    virtual int currentLevel() = 0;
    // The current level path in identifier form (each level by its object's identifier text).
    virtual LevelPath currentLevelIdPath() = 0;
    // Re-establishes the context from a path in identifier form: 0, or -1 (115003 when an
    // identifier names no object).
    virtual int setLevelIds(const LevelPath &ids) = 0;
    // The current versions; null where the context does not reach.
    virtual ConfigVersion currentConfig() = 0;
    virtual PhaseVersion currentPhase() = 0;
    virtual SystemVersion currentSystem() = 0;
    virtual FileVersion currentFile() = 0;
    // 1 when the customisation file exists at the level (0: the installation's directory of
    // `kind`), else 0.
    virtual int customFileExistsAt(int level, const String &name, const String &type, const String &kind) = 0;
    // Fetches the customisation file from the current level upwards, else from the
    // installation's directory of `kind`, into `target`: 0, or -1 (115020 or 115022).
    virtual int downLoadCustomFile(const String &name, const String &type, const String &kind,
                                   const PathName &target) = 0;
    // The repository took a role activation or deactivation of this user at the level: the
    // context records it (to re-establish it on another server) and refreshes its roles.
    virtual int roleActivated(const SecurityLevel &level, const String &role) = 0;
    virtual int roleDeactivated(const SecurityLevel &level, const String &role) = 0;
    // A user-role link changed its use: the context computes its roles again.
    virtual int refreshRoles() = 0;

    // The installed context; when none is, the one the creator makes (which installs itself),
    // else null.
    static LevelContext *global();
    // Installs a context (null uninstalls); the caller keeps it alive while installed.
    static void install(LevelContext *context);
    // The function that makes the context on first use (null: none).
    using Creator = LevelContext *(*)();
    static void setCreator(Creator creator);

    // The same questions asked of the installed context, with the answers of level 0 when
    // there is none.
    static int level();
    static ConfigVersion config();
};

}  // namespace pim
