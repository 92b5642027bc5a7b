/*
 * Holds the client's position in the level hierarchy with the role tables that belong to it, and
 * announces changes of either. A level change resolves names or ids into a copy of the level
 * handles; commit installs the copy, applies the configured roles and ends in levelChanged, which
 * publishes settings and notifies subscribers. Reported role changes are recorded, recomputed by
 * refreshRoles and end in the same step. While the notifyDisabled_ count is above zero, both
 * subscriber passes and role recomputation are skipped. A ChangeScope keeps the context alive
 * until its running changes end.
 */
#include "repository/context/clientcontext.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "orb/admin/remoteimp.h"
#include "orb/transport/serverconnection.h"
#include "repository/content/levelplaces.h"
#include "repository/context/clcontextsubscriber.h"
#include "repository/context/configuration/customfiles.h"
#include "repository/context/configuration/q5ccenvironment.h"
#include "repository/model/cachedstate.h"
#include "repository/context/contextmessages.h"

#include <algorithm>
#include <set>
#include <utility>

namespace pim {

using namespace contextmessages;

namespace {

ClientContext *instance = nullptr;
ClientContext::Factory contextFactory = nullptr;
ClientContext::LevelPathFactory pathFactory = nullptr;

// Lists the contexts that exist now: the constructor adds each one and the destructor takes it
// out, so forgetSubscriber can reach them all. As a local static it is built on first use,
// whatever the order in which source files are initialised.
std::vector<ClientContext *> &liveContexts()
{
    static std::vector<ClientContext *> contexts;
    return contexts;
}

// The repository's classes reach the process's context through LevelContext::global, which
// makes it when a role changes before any script asked for it.
LevelContext *makeGlobal()
{
    return ClientContext::global();
}
// The comma expression installs makeGlobal while static objects are initialised; the flag only
// gives that call a place to run.
const bool creatorInstalled = (LevelContext::setCreator(makeGlobal), true);

Q5Environment *settings()
{
    return Q5Environment::current();
}

}  // namespace

// Keeps a context alive while one of its level changes runs; a deletion asked for meanwhile
// happens when the outermost change ends.
class ClientContext::ChangeScope {
public:
    explicit ChangeScope(ClientContext &context) : context_(context) { ++context_.changesRunning_; }
    ChangeScope(const ChangeScope &) = delete;
    ChangeScope &operator=(const ChangeScope &) = delete;
    ~ChangeScope()
    {
        // Deletion is the last act of a change: the return value is already computed, and locals
        // declared after the scope are gone. Level handles are therefore declared after the scope,
        // and no member may be touched once it ends. When a subscriber changes the level during a
        // pass, the count goes 1, 2, 1, 0 and only the step to 0 can delete.
        if (--context_.changesRunning_ == 0 && context_.deleteWhenIdle_) delete &context_;
    }

private:
    ClientContext &context_;
};

ClientContext::ClientContext()
{
    enroll();
    liveContexts().push_back(this);
}

ClientContext::~ClientContext()
{
    std::erase(liveContexts(), this);
    // With the pointer cleared, existing() returns null and a later global() makes a new context
    // instead of returning a dead one.
    if (instance == this) instance = nullptr;
}

void *ClientContext::castTo(const std::type_info &type)
{
    return castToSelfOr<ClientContext, RTTI>(this, type);
}

// Makes the context on first use, falling back to a plain ClientContext when there is no factory
// or it returns null. The instance is stored and installed before init runs, because a call to
// global() during init must find it rather than make a second one. A failed init still leaves the
// context in place.
ClientContext *ClientContext::global()
{
    if (instance) return instance;
    instance = contextFactory ? contextFactory() : nullptr;
    if (!instance) instance = new ClientContext;
    LevelContext::install(instance);
    instance->init();
    Q5CCEnvironment::takeOver();
    return instance;
}

ClientContext *ClientContext::existing()
{
    return instance;
}

// The factory is asked only when global() has to make a context, so it must be set before the
// first such call to have an effect.
void ClientContext::setFactory(Factory factory)
{
    contextFactory = factory;
}

void ClientContext::setLevelPathFactory(LevelPathFactory factory)
{
    pathFactory = factory;
}

// Runs once per process; later calls return at once. It reads the instance pointer directly, so
// ending a session never creates a context. The context itself stays, but its level handles and
// role records are dropped before the cached states are released.
void ClientContext::endSession()
{
    static bool ended = false;
    if (std::exchange(ended, true)) return;
    if (instance) {
        instance->levels_ = LevelHandles();
        instance->roleRecords_ = RoleRecords();
    }
    if (Q5CCEnvironment *environment = Q5CCEnvironment::instance()) environment->releaseLevels();
    releaseCachedStates();
}

int ClientContext::init()
{
    // A process started with no position stands nowhere, as with an empty identifier path:
    // refusing it would fail whatever first made the context (a module handler, a print-out),
    // and only that first caller, since the context is made once.
    String ids;
    String names;
    // The ids win over the names whenever their setting exists, even with an empty value: the
    // names are then not read and the context starts without a position.
    if (const Q5Var *idSetting = settings()->find("Q5_levelpath_ids")) {
        ids = idSetting->value();
    } else if (const Q5Var *nameSetting = settings()->find("Q5_levelpath")) {
        names = nameSetting->value();
    }
    const int result = !ids.isEmpty() ? setLevelIds(ids) : !names.isEmpty() ? setLevelPath(names) : 0;
    if (result != 0) {
        raiseError(startUpFailed);
        return -1;
    }
    // What start-up wrote reaches the user's file only once it changes.
    Q5Var *written[] = {
        settings()->find("Q5_levelpath"),
        settings()->find("Q5_levelpath_ids"),
        levels_.corporate.isNull() ? nullptr : settings()->find("Q5_corproles", levels_.corporate->name()),
        levels_.project.isNull() ? nullptr : settings()->find("Q5_projroles", levels_.project->name()),
    };
    // An entry is null where that level was not entered or the setting does not exist.
    for (Q5Var *setting : written)
        if (setting) setting->setChanged(false);
    return 0;
}

// --- level changes ---

int ClientContext::setLevelPath(const String &text)
{
    LevelPath names;
    if (names.parse(text) != 0) return -1;
    return setLevelPath(names);
}

// Resolving works on a copy of the current handles, so a name that cannot be found returns -1 with
// the context exactly as it was.
int ClientContext::setLevelPath(const LevelPath &names)
{
    const ChangeScope scope(*this);
    LevelHandles levels = levels_;
    if (resolveNames(levels, names) != 0) return -1;
    return commit(levels, names);
}

int ClientContext::setLevelIds(const String &text)
{
    LevelPath ids;
    if (ids.parse(text) != 0) return -1;
    return setLevelIds(ids);
}

int ClientContext::setLevelIds(const LevelPath &ids)
{
    const ChangeScope scope(*this);
    LevelHandles levels = levels_;
    LevelPath names;
    // Ids carry no names, so the name path is read back from the resolved objects before anything
    // is committed.
    if (resolveIds(levels, ids) != 0 || levels.buildPath(names) != 0) return -1;
    return commit(levels, names);
}

namespace {

// A change refused before it began: -1 after the message.
template <class... Arguments> int refuse(int number, const Arguments &...arguments)
{
    raiseError(number, arguments...);
    return -1;
}

}  // namespace

// Drops the deepest level: at depth 3 the handles are cleared from level 3 on and the path becomes
// its parent, of depth 2. At depth 0 there is nothing to leave and the call is refused.
int ClientContext::upLevel()
{
    const int depth = currentLevel();
    if (depth == 0) return refuse(emptyPath);
    const ChangeScope scope(*this);
    LevelHandles levels = levels_;
    levels.clearFrom(depth);
    return commit(levels, path_.parent());
}

int ClientContext::downLevel(const String &name)
{
    const int depth = currentLevel();
    // Entering goes one below the current level, so a path already at the deepest level is refused
    // before anything is looked up.
    return depth == LevelPath::deepest ? refuse(pathFull, name) : enterByName(depth + 1, name);
}

int ClientContext::downLevelId(const ControlledObject &object)
{
    const int depth = currentLevel();
    return depth == LevelPath::deepest ? refuse(pathFullForObject, identifierText(object))
                                       : enterById(depth + 1, object);
}

// Replaces the object at the current level and keeps the levels above it, which is why an empty
// path is refused.
int ClientContext::changeLevel(const String &name)
{
    const int depth = currentLevel();
    return depth == 0 ? refuse(noCurrentLevel) : enterByName(depth, name);
}

int ClientContext::changeLevelId(const ControlledObject &object)
{
    const int depth = currentLevel();
    return depth == 0 ? refuse(noCurrentLevel) : enterById(depth, object);
}

int ClientContext::enterByName(int level, const String &name)
{
    const ChangeScope scope(*this);
    LevelHandles levels = levels_;
    if (levels.findByName(level, name) != 0) return -1;
    // The prefix keeps the names above the entered level. At depth 2, downLevel enters level 3 and
    // keeps two names before appending; changeLevel enters level 2 and keeps one, so the new name
    // takes the place of the second.
    LevelPath names = path_.prefix(level - 1);
    names.append(name);
    return commit(levels, names);
}

int ClientContext::enterById(int level, const ControlledObject &object)
{
    const ChangeScope scope(*this);
    LevelHandles levels = levels_;
    LevelPath names;
    if (levels.setById(level, object) != 0 || levels.buildPath(names) != 0) return -1;
    return commit(levels, names);
}

int ClientContext::resolveNames(LevelHandles &levels, const LevelPath &names)
{
    for (int level = 1; level <= LevelPath::deepest; ++level) {
        // Levels below the end of the path must be emptied, or the copy would keep the old
        // position's objects there. For a path of two names, levels 1 and 2 are looked up and
        // everything from 3 on is cleared. A path of full depth leaves the loop with nothing to
        // clear.
        if (level > names.depth()) {
            levels.clearFrom(level);
            return 0;
        }
        if (levels.findByName(level, names.nameAt(level)) != 0) return -1;
    }
    return 0;
}

int ClientContext::resolveIds(LevelHandles &levels, const LevelPath &ids)
{
    for (int level = 1; level <= LevelPath::deepest; ++level) {
        if (level > ids.depth()) {
            levels.clearFrom(level);
            return 0;
        }
        const String text = ids.nameAt(level);
        const ControlledObject object(orbObjectFromString(text));
        // Text that yields no object stops the change here, with a message naming the id and the
        // kind of level it was given for.
        if (object.isNull()) {
            raiseError(noObject, text, LevelPath::levelKindName(level));
            return -1;
        }
        if (levels.setById(level, object) != 0) return -1;
    }
    return 0;
}

// Installs a fully resolved position. The old corporate and project are copied first, because
// applyConfiguredRoles compares them with the new ones to see which changed. Unlike a failure
// while resolving, a -1 from here comes after the new levels and path are in place.
int ClientContext::commit(const LevelHandles &levels, const LevelPath &path)
{
    const Corporate oldCorporate = levels_.corporate;
    const Project oldProject = levels_.project;
    levels_ = levels;
    path_ = path;
    if (applyConfiguredRoles(oldCorporate, oldProject) != 0) return -1;
    return levelChanged();
}

// --- where the context stands ---

SecurityLevel ClientContext::currentSecurityLevel() const
{
    const int depth = path_.depth();
    // Security is held by the corporate at depth 1 and by the project at every greater depth; an
    // empty path gives a null level.
    if (depth == 1) return SecurityLevel(levels_.corporate);
    if (depth >= 2) return SecurityLevel(levels_.project);
    return SecurityLevel();
}

CustomLevelVersion ClientContext::currentCustomLevel() const
{
    // Custom levels run from 2 to 5, so a deeper position answers with level 5, while depths 0 and
    // 1 give a null handle.
    return customLevelAt(std::min(path_.depth(), 5));
}

CustomLevelVersion ClientContext::customLevelAt(int level) const
{
    if (level < 2 || level > 5) return CustomLevelVersion();
    return CustomLevelVersion(ORB_object(levels_.at(level)));
}

// --- subscribers ---

void ClientContext::notifyEnable()
{
    // Disabling nests: with the count at 2, one call leaves 1 and notification stays off. A call
    // at zero is ignored, so the count cannot go negative.
    if (notifyDisabled_ > 0) --notifyDisabled_;
}

void ClientContext::addSubscriber(ClContextSubscriber *subscriber)
{
    // Each listing gets its own serial. A subscriber added twice has two entries and is notified
    // twice per pass, and removeSubscriber takes off only the first of them.
    subscribers_.push_back({subscriber, ++nextEntrySerial_});
}

void ClientContext::removeSubscriber(ClContextSubscriber *subscriber)
{
    auto entry = std::find_if(subscribers_.begin(), subscribers_.end(),
                              [subscriber](const SubscriberEntry &listed) { return listed.subscriber == subscriber; });
    if (entry != subscribers_.end()) subscribers_.erase(entry);
}

std::vector<ClContextSubscriber *> ClientContext::subscribers() const
{
    std::vector<ClContextSubscriber *> listed;
    for (const SubscriberEntry &entry : subscribers_) listed.push_back(entry.subscriber);
    return listed;
}

void ClientContext::forgetSubscriber(ClContextSubscriber *subscriber)
{
    // Unlike removeSubscriber, this erases every entry of the subscriber in all live contexts,
    // since the object is about to be gone.
    for (ClientContext *context : liveContexts())
        std::erase_if(context->subscribers_,
                      [subscriber](const SubscriberEntry &entry) { return entry.subscriber == subscriber; });
}

bool ClientContext::listed(const SubscriberEntry &entry) const
{
    // Compares serials, not pointers: a new subscriber may be allocated at the address of a
    // deleted one, and its entry must not pass for the old one in a running pass.
    return std::any_of(subscribers_.begin(), subscribers_.end(),
                       [&entry](const SubscriberEntry &current) { return current.serial == entry.serial; });
}

// The subscribers listed when the pass began, each unless it left the list since: a
// subscriber may remove or delete itself and others, or change the level (whose own pass runs
// first).
void ClientContext::notifySubscribers()
{
    if (notifyDisabled_ > 0) return;
    // The pass runs over a copy because notify may change the list and so invalidate its
    // iterators.
    const std::vector<SubscriberEntry> pass = subscribers_;
    for (const SubscriberEntry &entry : pass)
        if (listed(entry)) entry.subscriber->notify();
}

// The context must have been made with new, and the caller must not use it afterwards: with no
// change running it is deleted before this returns, otherwise when the outermost ChangeScope ends.
void ClientContext::deleteWhenIdle()
{
    if (changesRunning_ > 0)
        deleteWhenIdle_ = true;
    else
        delete this;
}

// --- publishing a level change ---

int ClientContext::publish(const char *variable, const String &qualifier, const String &value)
{
    // An empty qualifier selects the plain setting, as for the two level paths. Role tables are
    // qualified by the name of their corporate or project, so each keeps its own.
    const int result = qualifier.isEmpty() ? settings()->set(String(variable), value, Q5Var::PW)
                                           : settings()->set(String(variable), qualifier, value, Q5Var::PW);
    if (result == 0) return 0;
    raiseError(settingNotSet, variable);
    return -1;
}

// Settings are written before the corporate learns the new security level and before subscribers
// run, so a subscriber that reads them sees the new position. The first setting that cannot be
// written ends the step with -1, and no subscriber is called.
int ClientContext::levelChanged()
{
    const Corporate corporate = levels_.corporate;
    const Project project = levels_.project;
    if (publish("Q5_levelpath", String(), path_.asString()) != 0 ||
        publish("Q5_levelpath_ids", String(), levels_.idPath().asString()) != 0)
        return -1;
    if (!corporate.isNull() && publish("Q5_corproles", corporate->name(), corporateRoles_.text()) != 0) return -1;
    if (!project.isNull() && publish("Q5_projroles", project->name(), projectRoles_.text()) != 0) return -1;
    if (!corporate.isNull()) corporate->clientSecurityLevel(currentSecurityLevel());
    notifySubscribers();
    return 0;
}

// --- roles ---

namespace {

RoleTable configuredRoles(const char *variable, const String &qualifier)
{
    const Q5Var *setting = settings()->find(String(variable), qualifier);
    return setting ? RoleTable::parse(setting->value()) : RoleTable();
}

}  // namespace

int ClientContext::applyConfiguredRoles(const Corporate &oldCorporate, const Project &oldProject)
{
    // Only entering a different corporate or project loads and applies its configured roles.
    // Moving between levels of the same project changes neither flag, and leaving a project for
    // its corporate leaves the project's table as it was.
    const bool corporateChanged = !levels_.corporate.isNull() && !(levels_.corporate == oldCorporate);
    const bool projectChanged = !levels_.project.isNull() && !(levels_.project == oldProject);
    if (corporateChanged) corporateRoles_ = configuredRoles("Q5_corproles", levels_.corporate->name());
    if (projectChanged) projectRoles_ = configuredRoles("Q5_projroles", levels_.project->name());
    // Role changes reported back while the tables are applied are recorded, but refreshRoles
    // returns at once. Subscribers then hear once, from the levelChanged call that commit makes
    // afterwards.
    notifyDisable();
    if (corporateChanged) applyRoles(corporateRoles_, SecurityLevel(levels_.corporate));
    if (projectChanged) applyRoles(projectRoles_, SecurityLevel(levels_.project));
    notifyEnable();
    return 0;
}

// A role that cannot be taken is simply not active: what the attempts raise is dropped.
void ClientContext::applyRoles(const RoleTable &roles, const SecurityLevel &level)
{
    const MessageMark mark;
    for (const RoleTable::Entry &entry : roles.entries()) {
        const User user = levels_.corporate.isNull() ? User() : levels_.corporate->currentUser();
        // An entry bearing the user's own name is skipped. The null test must come first, since
        // the name is read through the user handle.
        if (user.isNull() || entry.name == user->name()) continue;
        if (entry.active)
            level->activate(entry.name);
        else
            level->deactivate(entry.name);
    }
    mark.drop();
}

// Collects the user's roles from the given level upwards and marks each active when it is among
// the effective roles of the starting level. The level must not be null; refreshRoles checks that.
// Results are set into the table without emptying it first.
int ClientContext::computeRoles(RoleTable &roles, const SecurityLevel &level)
{
    const MessageMark mark;
    if (levels_.corporate.isNull()) return -1;
    ORB_Sequence<Role> collected;
    // A server that names a level among its own upper levels ends the walk there.
    std::set<ORB_proxy *> visited;
    // The insert reports false for a proxy already seen: if A names B as its upper level and B
    // names A, the walk takes A and B and then stops.
    for (SecurityLevel at = level; !at.isNull() && visited.insert(at.proxy()).second; at = at->upperLevel()) {
        const User user = levels_.corporate->currentUser();
        if (user.isNull()) return -1;
        collected.append(user->roles(at));
    }
    const ORB_Sequence<Role> effective = level->effectiveRoles();
    for (int i = 0; i < collected.count(); ++i) {
        const Role &role = collected.elementAt(i);
        if (role.isNull()) continue;
        bool active = false;
        for (int j = 0; j < effective.count() && !active; ++j) active = effective.elementAt(j) == role;
        roles.set(role->name(), active);
    }
    // Any message raised along the way counts as failure, even though the loops ran to their end.
    return mark.raised() ? -1 : 0;
}

int ClientContext::refreshRoles()
{
    // With notification off this succeeds without computing anything, leaving the publishing to
    // whoever turned it off.
    if (notifyDisabled_ > 0) return 0;
    const ChangeScope scope(*this);
    const SecurityLevel corporate(levels_.corporate);
    const SecurityLevel project(levels_.project);
    if ((!corporate.isNull() && computeRoles(corporateRoles_, corporate) != 0) ||
        (!project.isNull() && computeRoles(projectRoles_, project) != 0)) {
        raiseError(rolesNotComputed);
        return -1;
    }
    return levelChanged();
}

int ClientContext::recordRoleChange(const SecurityLevel &level, const String &role, bool activated)
{
    // Recorded before the refresh, so the change is kept for a later replay even when refreshRoles
    // does nothing or fails.
    roleRecords_.record(level, role, activated);
    return refreshRoles();
}

int ClientContext::roleActivated(const SecurityLevel &level, const String &role)
{
    return recordRoleChange(level, role, true);
}

int ClientContext::roleDeactivated(const SecurityLevel &level, const String &role)
{
    return recordRoleChange(level, role, false);
}

// Replays the recorded role changes for the server now connected, chosen by its implementation id.
// Notification is off meanwhile, so role changes reported during the replay do not recompute and
// publish one by one. Without a connection or implementation nothing happens.
void ClientContext::serverSwitched(ServerConnection *connection)
{
    const RemoteImp *implementation = connection ? connection->implementation() : nullptr;
    if (!implementation) return;
    notifyDisable();
    roleRecords_.replay(implementation->id());
    notifyEnable();
}

// --- customisation files and paths ---

CustomFileVersion ClientContext::searchCustomFile(const String &name, const String &type)
{
    // This and the following custom file calls each make a CustomFiles from this context for the
    // one call, and hand on its result unchanged.
    return CustomFiles(*this).search(name, type);
}

int ClientContext::downLoadCustomFile(const String &name, const String &type, const String &location,
                                      const PathName &target)
{
    return CustomFiles(*this).downLoad(name, type, location, target);
}

int ClientContext::downLoadCustomFileAt(int level, const String &name, const String &type, const String &location,
                                        const PathName &target)
{
    return CustomFiles(*this).downLoadAt(level, name, type, location, target);
}

int ClientContext::getCustomFileContents(const String &name, const String &type, const String &location,
                                         String &contents)
{
    return CustomFiles(*this).contents(name, type, location, contents);
}

int ClientContext::getCustomFileContentsAt(int level, const String &name, const String &type, const String &location,
                                           String &contents)
{
    return CustomFiles(*this).contentsAt(level, name, type, location, contents);
}

int ClientContext::customFileExists(const String &name, const String &type, const String &location,
                                    int alsoInstallation)
{
    return CustomFiles(*this).exists(name, type, location, alsoInstallation);
}

int ClientContext::customFileExistsAt(int level, const String &name, const String &type, const String &location)
{
    return CustomFiles(*this).existsAt(level, name, type, location);
}

int ClientContext::buildPath(LevelPath &path, const LevelHandles &objects)
{
    return objects.buildPath(path);
}

std::unique_ptr<LevelPath> ClientContext::createPath(const LevelHandles &objects)
{
    // The context's levels until the first given object, the given ones from there to the
    // first null.
    LevelHandles chosen;
    bool started = false;
    for (int level = 1; level <= LevelPath::deepest; ++level) {
        ControlledObject object = objects.at(level);
        // Suppose the context stands at A, B, C and only X is given, at level 2. Level 1 takes A
        // from the context, level 2 takes X, and the null at level 3 ends the loop, giving A, X.
        // An object given below such a gap is ignored; with none given, the context's own levels
        // are used throughout.
        if (!started && object.isNull()) {
            object = levels_.at(level);
        } else if (object.isNull()) {
            break;
        } else {
            started = true;
        }
        chosen.put(level, ORB_object(object));
    }
    // The unique_ptr takes ownership of what the factory returns. A null path from the factory and
    // a failed build both give the caller null.
    std::unique_ptr<LevelPath> path(pathFactory ? pathFactory(String()) : new LevelPath);
    if (!path || chosen.buildPath(*path) != 0) return nullptr;
    return path;
}

}  // namespace pim
