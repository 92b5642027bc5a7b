#pragma once

// Where this client stands in the repository: the level path of names (corporate, project,
// configuration version, phase version, system version, file version), the objects of those
// levels, the user's roles in the current corporate and project, the role changes this process
// made, and the subscribers told of every level change.
//
//     ClientContext *context = ClientContext::global();
//     if (context->setLevelPath(String("/ACME/billing/main:1.0")) != 0) ...   // messages raised
//     context->currentConfig()                                                  // a new handle
//
// The first ClientContext::global is the process's context: it takes its position from the
// settings Q5_levelpath_ids or Q5_levelpath (with neither it stands at no level), installs itself as the repository's LevelContext
// and puts the level configuration (Q5CCEnvironment) in place. Every level change publishes
// the position in the settings Q5_levelpath, Q5_levelpath_ids and Q5_corproles__<corporate>,
// Q5_projroles__<project> (mode PW, so programs started later inherit them), tells the
// corporate the security level the client works in, then tells the subscribers.
//
// A level change resolves every level into a copy of the handles first: a failure leaves the
// handles, the path and the settings as they were. Int results are 0 or -1 with the reasons
// raised as numbered messages (module 115) beside those of the remote calls.
//
// Contexts a script makes start empty and otherwise behave the same. A context deleted while
// one of its own level changes runs (by a subscriber) goes when that change ends.

#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "orb/transport/switchsubscriber.h"
#include "repository/content/levelcontext.h"
#include "repository/content/levelpath.h"
#include "repository/context/levelhandles.h"
#include "repository/context/rolerecords.h"
#include "repository/context/roletable.h"
#include "repository/interfaces.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pim {

class ClContextSubscriber;
class PathName;

class ClientContext : public LevelContext, public SwitchSubscriber, public virtual RTTI {
public:
    // An empty context (depth 0), enrolled among the switch subscribers.
    ClientContext();
    ~ClientContext() override;
    ClientContext(const ClientContext &) = delete;
    ClientContext &operator=(const ClientContext &) = delete;

    void *castTo(const std::type_info &type) override;

    // The process's context, made on first use (by the factory when one is installed); its
    // start-up messages stay pending.
    static ClientContext *global();
    // The process's context if it was made, else null; never makes one.
    static ClientContext *existing();
    using Factory = ClientContext *(*)();
    static void setFactory(Factory factory);
    // The paths createPath makes (none installed: plain LevelPath objects).
    using LevelPathFactory = LevelPath *(*)(const String &text);
    static void setLevelPathFactory(LevelPathFactory factory);
    // The Tcl side: both factories and the classes LevelPath, ClientContext and
    // ClContextSubscriber with the command ClientContext::global. Once per interpreter.
    static void registerClasses();
    // At the end of the session, before the broker closes: the process's context and the
    // level configuration let go of their objects, then the repository's cached states; once.
    static void endSession();

    // Level changes (0 or -1).
    int setLevelPath(const String &text);
    int setLevelPath(const LevelPath &names);
    int setLevelIds(const String &text);
    int setLevelIds(const LevelPath &ids) override;
    int upLevel();
    int downLevel(const String &name);
    int downLevelId(const ControlledObject &object);
    int changeLevel(const String &name);
    int changeLevelId(const ControlledObject &object);

    // Where the context stands; handles are new counted references, null where unset.
    int currentLevel() override { return path_.depth(); }
    String currentLevelName() const { return path_.nameAt(path_.depth()); }
    ControlledObject currentLevelId() const { return levels_.at(path_.depth()); }
    const LevelPath &currentLevelPath() const { return path_; }
    String currentLevelString() const { return path_.asString(); }
    LevelPath currentLevelIdPath() override { return levels_.idPath(); }
    String currentLevelIdString() const { return levels_.idPath().asString(); }
    Corporate currentCorporate() const { return levels_.corporate; }
    Project currentProject() const { return levels_.project; }
    ConfigVersion currentConfig() override { return levels_.configVersion; }
    PhaseVersion currentPhase() override { return levels_.phaseVersion; }
    SystemVersion currentSystem() override { return levels_.systemVersion; }
    FileVersion currentFile() override { return levels_.fileVersion; }
    String levelNameAt(int level) const { return path_.nameAt(level); }
    ControlledObject levelIdAt(int level) const { return levels_.at(level); }
    // The corporate at depth 1, the project below it; null at depth 0.
    SecurityLevel currentSecurityLevel() const;
    // The project, configuration, phase or system version of the depth (the system version
    // also at depth 6); null at depths 0 and 1.
    CustomLevelVersion currentCustomLevel() const;
    // The object of level 2 to 5 as a custom level; null elsewhere.
    CustomLevelVersion customLevelAt(int level) const;

    // Notifications and role refreshes stay off while disable calls outnumber enable calls.
    void notifyDisable() { ++notifyDisabled_; }
    void notifyEnable();
    // Appends (a subscriber may be listed twice); removes the first entry.
    void addSubscriber(ClContextSubscriber *subscriber);
    void removeSubscriber(ClContextSubscriber *subscriber);
    std::vector<ClContextSubscriber *> subscribers() const;
    // Every entry of a subscriber that is going, in every live context.
    static void forgetSubscriber(ClContextSubscriber *subscriber);

    // Customisation files along the current levels and in the installation (see
    // customfiles.h); no state of the context changes.
    CustomFileVersion searchCustomFile(const String &name, const String &type);
    int downLoadCustomFile(const String &name, const String &type, const String &location,
                           const PathName &target) override;
    int downLoadCustomFileAt(int level, const String &name, const String &type, const String &location,
                             const PathName &target);
    int getCustomFileContents(const String &name, const String &type, const String &location, String &contents);
    int getCustomFileContentsAt(int level, const String &name, const String &type, const String &location,
                                String &contents);
    int customFileExists(const String &name, const String &type, const String &location, int alsoInstallation);
    int customFileExistsAt(int level, const String &name, const String &type, const String &location) override;

    // The path of names of the given objects (the first null ends it): 0, or -1 without a
    // message when a version lacks its level, the path unchanged.
    int buildPath(LevelPath &path, const LevelHandles &objects);
    // A new path of the objects, from the level-path factory, owned by the caller: the levels
    // above the first given object are the context's own, the objects from there on are
    // taken up to the first null. Null when buildPath fails.
    std::unique_ptr<LevelPath> createPath(const LevelHandles &objects);

    // Roles, as the repository's classes report them (0 or -1).
    int refreshRoles() override;
    int roleActivated(const SecurityLevel &level, const String &role) override;
    int roleDeactivated(const SecurityLevel &level, const String &role) override;
    const RoleTable &corporateRoles() const { return corporateRoles_; }
    const RoleTable &projectRoles() const { return projectRoles_; }
    const RoleRecords &roleRecords() const { return roleRecords_; }
    // The broker moved to a new server process: the recorded role changes go to it again,
    // within the request being sent, without notifications, refreshes or settings.
    void serverSwitched(ServerConnection *connection) override;

    // Whether this is the process's context, which cannot be deleted.
    bool isGlobal() const { return existing() == this; }
    // Deletes the context now, or when the level change in progress ends.
    void deleteWhenIdle();

protected:
    // The start-up position from the settings: 0, or -1 after 10100 and 115001 or a failed
    // change and 115001.
    int init();

private:
    class ChangeScope;
    struct SubscriberEntry {
        ClContextSubscriber *subscriber;
        std::uint64_t serial;  // unique per entry, so a pass can tell a later entry apart
    };

    // Takes the resolved position, applies the configured roles and publishes it.
    int commit(const LevelHandles &levels, const LevelPath &path);
    // The object of the level (the current depth or the one below) and the path to it.
    int enterByName(int level, const String &name);
    int enterById(int level, const ControlledObject &object);
    int resolveNames(LevelHandles &levels, const LevelPath &names);
    int resolveIds(LevelHandles &levels, const LevelPath &ids);
    int applyConfiguredRoles(const Corporate &oldCorporate, const Project &oldProject);
    void applyRoles(const RoleTable &roles, const SecurityLevel &level);
    int computeRoles(RoleTable &roles, const SecurityLevel &level);
    int recordRoleChange(const SecurityLevel &level, const String &role, bool activated);
    int levelChanged();
    int publish(const char *variable, const String &qualifier, const String &value);
    void notifySubscribers();
    bool listed(const SubscriberEntry &entry) const;

    LevelPath path_;
    LevelHandles levels_;
    RoleTable corporateRoles_;
    RoleTable projectRoles_;
    RoleRecords roleRecords_;
    int notifyDisabled_ = 0;
    std::vector<SubscriberEntry> subscribers_;
    std::uint64_t nextEntrySerial_ = 0;
    int changesRunning_ = 0;
    bool deleteWhenIdle_ = false;
};

}  // namespace pim
