/*
 * Reads which modules are switched on or off at each customisation level and in the user's file,
 * and works out from these entries which modules are selected. load reads the corporate and user
 * files; setCurrentContext then leaves and enters deeper levels as the client context moves. Both
 * end in evaluate, which goes through the stored entries again, compares the outcome with the
 * previous selection and announces a change. The entries in levels_ are kept apart from the Tcl
 * objects in selected_ and newlyDeselected_, which this handler owns and destroys.
 */
#include "customize/modules/modulehandler.h"

#include "customize/modules/custlevelhandler.h"
#include "customize/objects/customizehandler.h"
#include "customize/customizemessages.h"
#include "customize/modules/installationplaces.h"
#include "customize/modules/modulespec.h"
#include "customize/modules/textline.h"
#include "foundation/customfiles/custominput.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/containers/vtlist.h"
#include "repository/context/clientcontext.h"
#include "repository/context/configuration/q5ccenvironment.h"
#include "tclobj/objects/tclobject.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace pim {

using namespace customizemessages;

namespace {

const String modulesName("modules");

// Gives null for an object that is not a ModuleSpec. The lists of this handler are filled only
// with objects made from a ModuleSpec, so its callers there use the result unchecked.
ModuleSpec *specOf(TclObject *object)
{
    return dynamic_cast<ModuleSpec *>(object);
}

// A default directory is $Q5_home/modules/<name>: the name must stay one component there.
bool oneComponent(const String &name)
{
    return !name.isEmpty() && name.index('/') < 0 && name != "." && name != "..";
}

// The parent of "/opt/modules/x" is "/opt/modules"; "/x" and a text without a slash both give "/".
std::string parentOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

String levelText(int level)
{
    return String(std::string_view(std::to_string(level)));
}

}  // namespace

ModuleHandler::ModuleHandler() = default;

// No object is in both lists, since evaluate puts only objects of the previous selection into
// newlyDeselected_, so each is destroyed once.
ModuleHandler::~ModuleHandler()
{
    for (TclObject *object : selected_) releaseObject(object);
    for (TclObject *object : newlyDeselected_) releaseObject(object);
}

void *ModuleHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<ModuleHandler, RTTI>(this, type);
}

// The owner is cleared first, so the spec no longer refers to this handler while it is being
// destroyed.
void ModuleHandler::releaseObject(TclObject *object)
{
    if (ModuleSpec *spec = specOf(object)) spec->setOwner(nullptr);
    object->destroy();
}

// Warnings are stored as finished texts and not raised, so a module that cannot be selected does
// not make the reading or evaluation fail.
void ModuleHandler::warn(int number, const String &first, const String &second, const String &third)
{
    Message message(WARNING, number);
    message << first << second;
    if (!third.isEmpty()) message << third;
    warnings_.push_back(message.text());
}

// Only the corporate level and the user's file are read here, whatever the depth of the context;
// setCurrentContext adds the levels between. A missing file is no error, and a failed evaluation
// is reported but still gives 0.
int ModuleHandler::load()
{
    ClientContext *context = ClientContext::global();
    if (context->currentLevel() >= 1) levelPath_.append(context->levelNameAt(1));
    levelIndex_ = 0;
    const PathName installation(installationEtc(), modulesName, modulesName);
    if (readableFile(installation) && readSelectionFile(installation, 0) != 0 && CustomizeHandler::reportPending())
        return 1;
    if (readUserFile() != 0 && CustomizeHandler::reportPending()) return 1;
    if (evaluate(0) != 0) CustomizeHandler::reportPending();
    return 0;
}

int ModuleHandler::readUserFile()
{
    const PathName user(userCustomizationDir(), modulesName, modulesName);
    return readableFile(user) ? readSelectionFile(user, 1) : 0;
}

// A file that cannot be opened counts as one without entries.
int ModuleHandler::readSelectionFile(const PathName &file, int userFlag)
{
    CustomInputFile in(file);
    if (!in.isOpen()) return 0;
    return readSelection(in, userFlag);
}

int ModuleHandler::readSelectionText(std::string_view text, int userFlag)
{
    std::stringbuf buffer{std::string(text)};
    CustomInput in(&buffer);
    return readSelection(in, userFlag);
}

// Appends the entries to the user's slot or to that of the current level, in file order, which
// matters because a later entry can replace an earlier one. Entries read before an error stay in
// the slot; clearing them is left to the caller.
int ModuleHandler::readSelection(CustomInput &in, int userFlag)
{
    const int level = userFlag ? CustLevelHandler::user : levelIndex_;
    EntryList &entries = levels_[std::size_t(level)];
    while (in.good()) {
        // Noted before the fields are read, since reading moves the position on and the message
        // should name the line where the entry was begun.
        const int line = in.position().line;
        String name, state, path;
        in >> name >> optionalFields >> state >> path;
        if (in.fail()) break;
        // An entry without a state counts as "on".
        int select = 1;
        if (state == "off")
            select = 0;
        else if (!state.isEmpty() && state != "on") {
            raiseError(badSelectState, line, state);
            return 1;
        }
        Location directory(path);
        // Without a path the module is looked for under its own name in the installation. A name
        // such as "../x" would lead out of there, so that entry is switched off.
        if (path.isEmpty()) {
            directory = Location(installationModules(), name);
            if (!oneComponent(name)) {
                if (select) warn(moduleOutsideInstallation, name, directory, levelText(level));
                select = 0;
            }
        }
        // The entry is stored all the same, now as "off". During evaluation it then still removes
        // a module of that name selected by an earlier entry.
        if (select && directory.exists() != 1) {
            select = 0;
            warn(moduleDirectoryMissing, name, directory);
        }
        // The entry is stored only after its record has ended properly.
        in.nextRecord();
        if (in.fail()) break;
        entries.push_back(std::make_unique<ModuleSpec>(name, select, directory));
    }
    // Reaching the end of the input also sets the fail state, so only a failure without end of
    // file is an error.
    if (in.fail() && !in.eof()) {
        raiseError(moduleFileCutShort, "definition", in.position().line);
        return 1;
    }
    return 0;
}

int ModuleHandler::setCurrentContext()
{
    LevelPath path = ClientContext::global()->currentLevelPath();
    // The levels kept here end at depth 5, so the deepest kind of path is treated as the level
    // above it.
    if (path.depth() == LevelPath::deepest) path.removeTail();
    // When load ran without a level, the corporate name is filled in now, so that it does not
    // count as a change of level.
    if (levelPath_.depth() == 0 && path.depth() >= 1) levelPath_.append(path.nameAt(1));
    if (path == levelPath_) return 0;
    // Cleared here and not in evaluate, which is called with 0 below, so that warnings from
    // reading the level files survive.
    warnings_.clear();
    // Counts the leading levels both paths share. Going from A/B/C to A/B/D they differ at depth
    // 3, so shared is 2, C is left and D entered. Going to A/B, the missing third name reads
    // "NONE", which also gives 2, and nothing is entered.
    int shared = levelPath_.depth();
    for (int depth = 1; depth <= 5; ++depth) {
        if (!CustLevelHandler::sameAtDepth(path, levelPath_, depth)) {
            shared = depth - 1;
            break;
        }
    }
    // The corporate stays: only the levels below it are left and entered.
    shared = std::max(shared, std::min(1, path.depth()));
    // The user's entries are dropped once, at the first level left or entered, and read again
    // after the last. Without the clearing, the second reading would append every entry twice.
    bool userDropped = false;
    auto dropUser = [&] {
        if (!userDropped) levels_[CustLevelHandler::user].clear();
        userDropped = true;
    };
    while (levelPath_.depth() > shared && levelPath_.depth() > 1) {
        dropUser();
        leaveLevel();
    }
    int result = 0;
    for (int depth = shared + 1; depth <= 5 && depth <= path.depth(); ++depth) {
        dropUser();
        if (enterLevel(path, depth) != 0) {
            result = 1;
            break;
        }
    }
    // Read again even when a level could not be entered, as the entries have been cleared by then.
    if (userDropped && readUserFile() != 0) result = 1;
    // A failure returns before the evaluation, so the modules selected so far stay selected.
    if (result != 0) return 1;
    return evaluate(0);
}

// The index and the path shrink together, which keeps the index one below the path's depth. At the
// corporate level only the entries are cleared.
void ModuleHandler::leaveLevel()
{
    levels_[std::size_t(levelIndex_)].clear();
    if (levelIndex_ == 0) return;
    --levelIndex_;
    levelPath_.removeTail();
}

// The index goes up before loading because readSelection stores into the slot it points to. When
// loading fails, leaveLevel takes back the index, the path and any entries already read.
int ModuleHandler::enterLevel(const LevelPath &path, int depth)
{
    ++levelIndex_;
    levelPath_.append(path.nameAt(depth));
    if (levelIndex_ == 0 || loadLevel(depth) == 0) return 0;
    leaveLevel();  // tried again at the next change
    return 1;
}

int ModuleHandler::loadLevel(int depth)
{
    String contents;
    const MessageMark mark;
    if (ClientContext::global()->getCustomFileContentsAt(depth, modulesName, modulesName, String("etc"), contents) !=
        0) {
        if (!mark.raised()) return 0;  // the level has no selection file
        raiseError(levelNotFetched, CustLevelHandler::levelOf(levelPath_));
        return 1;
    }
    return readSelectionText(contents.view(), 0) != 0 ? 1 : 0;
}

// Selects from nothing each time: corporate entries first, then each deeper level, then the
// user's, so that a later entry overrides an earlier one of the same name. A module counts as
// unchanged when its name was selected before with the same canonical path. One that moved to
// another directory appears both as newly deselected and as newly selected. The result is 1 if
// some object could not be made; refused modules only leave warnings.
int ModuleHandler::evaluate(int clearWarnings)
{
    // Copies of the pointers, since the old objects must stay alive until they have been compared
    // with the new ones.
    const std::vector<TclObject *> oldSelected = selected_;
    const auto oldByName = selectedByName_;
    selectedByName_.clear();
    selected_.clear();
    newlySelected_.clear();
    // Modules dropped by the previous evaluation live until this one, so getModuleSpec can still
    // find them in between.
    for (TclObject *object : newlyDeselected_) releaseObject(object);
    newlyDeselected_.clear();
    if (clearWarnings) warnings_.clear();

    int result = 0;
    const int deepest = CustLevelHandler::levelOf(levelPath_);
    // A path without a usable depth still has its corporate entries evaluated.
    const int last = deepest == CustLevelHandler::none ? 0 : deepest;
    for (int level = 0; level <= last; ++level)
        for (const auto &entry : levels_[std::size_t(level)]) result |= evaluateEntry(*entry, level);
    for (const auto &entry : levels_[CustLevelHandler::user]) result |= evaluateEntry(*entry, CustLevelHandler::user);

    auto samePlace = [](TclObject *a, TclObject *b) {
        return specOf(a)->canonicalPath() == specOf(b)->canonicalPath();
    };
    bool changed = false;
    std::set<TclObject *> moved;
    // Walked backwards, so modules are listed for deselection in the reverse order of their
    // selection.
    for (auto old = oldSelected.rbegin(); old != oldSelected.rend(); ++old) {
        auto now = selectedByName_.find(std::string(specOf(*old)->name().view()));
        if (now != selectedByName_.end() && samePlace(now->second, *old)) continue;
        newlyDeselected_.push_back(*old);
        moved.insert(*old);
        changed = true;
    }
    for (TclObject *now : selected_) {
        auto old = oldByName.find(std::string(specOf(now)->name().view()));
        if (old != oldByName.end() && samePlace(old->second, now)) continue;
        newlySelected_.push_back(now);
        changed = true;
    }
    // An unchanged module has a new object too, so its old one is destroyed here. Pointers to
    // specs obtained before an evaluation must therefore not be used after it.
    for (TclObject *old : oldSelected)
        if (!moved.count(old)) releaseObject(old);
    // The homes are set before the environment is reloaded and the change announced, so both
    // already work with the new module directories.
    if (changed) setHomes();
    if (Q5CCEnvironment *environment = Q5CCEnvironment::instance()) environment->reloadIfChanged();
    if (changed) moduleSpecSetChanged();
    return result;
}

// Corporate and user entries may name any directory. An entry of another level must lie directly
// in the installation's module directory, so modules/x passes and modules/x/y does not, or at a
// place that a corporate or user entry names, even one that is "off".
bool ModuleHandler::allowedAt(const ModuleSpec &entry, int level)
{
    if (level == CustLevelHandler::corporate || level == CustLevelHandler::user) return true;
    const std::string place = entry.canonicalPath();
    // A temporary spec, made only to get the module directory in the same canonical form as the
    // entry's path.
    const ModuleSpec modules(modulesName, 1, installationModules());
    if (parentOf(place) == modules.canonicalPath()) return true;
    for (int trusted : {CustLevelHandler::corporate, CustLevelHandler::user})
        for (const auto &named : levels_[std::size_t(trusted)])
            if (named->canonicalPath() == place) return true;
    warn(moduleOutsideInstallation, entry.name(), entry.path(), levelText(level));
    return false;
}

int ModuleHandler::evaluateEntry(ModuleSpec &entry, int level)
{
    const std::string name(entry.name().view());
    bool select = entry.selectState() != 0;
    if (select) {
        auto same = selectedByName_.find(name);
        // The module keeps its object and its place in the order when a later entry names it again
        // with the same directory.
        if (same != selectedByName_.end() && specOf(same->second)->canonicalPath() == entry.canonicalPath()) return 0;
        // Each refusal from here on returns before dropSelected, so an earlier module of the same
        // name stays selected.
        if (!allowedAt(entry, level)) return 0;
        // The properties of a module that is not there yet: read from the entry's directory.
        ModuleSpec candidate(entry);
        // Only modules selected so far in this evaluation are seen, so a required module has to
        // come earlier in the file or from a level evaluated before.
        auto isSelected = [&](const String &other) { return selectedByName_.count(std::string(other.view())) != 0; };
        for (const String &needed : TextLine(candidate.requiredModules()).nonEmptyFields())
            if (!isSelected(needed)) return warn(requirementMissing, entry.name(), String("module"), needed), 0;
        for (const String &conflict : TextLine(candidate.conflictingModules()).nonEmptyFields())
            if (isSelected(conflict)) return warn(conflictSelected, entry.name(), String("module"), conflict), 0;
        std::set<std::string> types;
        for (TclObject *object : selected_) {
            const String type = specOf(object)->type();
            if (!type.isEmpty()) types.insert(std::string(type.view()));
        }
        auto hasType = [&](const String &type) { return types.count(std::string(type.view())) != 0; };
        for (const String &type : TextLine(candidate.requiredModuleTypes()).nonEmptyFields())
            if (!hasType(type)) return warn(requirementMissing, entry.name(), String("a module of type"), type), 0;
        for (const String &type : TextLine(candidate.conflictingModuleTypes()).nonEmptyFields())
            if (hasType(type)) return warn(conflictSelected, entry.name(), String("a module of type"), type), 0;
    }
    // An "off" entry ends with this removal. A replacement is appended afterwards, so it moves to
    // the end: with a and b selected, an entry for a in another directory gives b, a.
    dropSelected(entry.name());
    if (!select) return 0;
    TclObject *made = ModuleSpec::newTclObject(entry);
    if (!made) return 1;
    specOf(made)->setOwner(this);
    selectedByName_[name] = made;
    selected_.push_back(made);
    return 0;
}

// Both the map and the list must lose the object before it is destroyed, as each holds a plain
// pointer to it.
void ModuleHandler::dropSelected(const String &name)
{
    auto found = selectedByName_.find(std::string(name.view()));
    if (found == selectedByName_.end()) return;
    TclObject *object = found->second;
    selectedByName_.erase(found);
    selected_.erase(std::find(selected_.begin(), selected_.end(), object));
    releaseObject(object);
}

// Lists the module directories from the last selected to the first, with the installation itself
// at the end. The list holds plain pointers allocated here, which deleteAll frees.
void ModuleHandler::setHomes() const
{
    VtList<Location> homes{0, -1};
    for (auto module = selected_.rbegin(); module != selected_.rend(); ++module)
        homes.append(new Location(specOf(*module)->path()));
    homes.append(new Location(installationHome()));
    Q5_PathName::setHomes(homes);
    Q5_PathName::flushCache();
    homes.deleteAll();
}

// A selected module comes before a dropped one, so for a module that changed its directory the new
// spec is returned. Null means that neither list knows the name.
TclObject *ModuleHandler::getModuleSpec(const String &name) const
{
    auto found = selectedByName_.find(std::string(name.view()));
    if (found != selectedByName_.end()) return found->second;
    for (TclObject *object : newlyDeselected_)
        if (specOf(object)->name() == name) return object;
    return nullptr;
}

// Gives at most one file per module, in the order of the modules passed; a module without a
// readable file adds nothing.
std::vector<PathName> ModuleHandler::findFiles(const String &directory, const String &name, const String &extension,
                                               const std::vector<ModuleSpec *> &modules) const
{
    std::vector<PathName> files;
    for (const ModuleSpec *module : modules) {
        PathName file(Location(module->path(), directory), name, extension);
        if (readableFile(file)) files.push_back(file);
    }
    return files;
}

// The files come in the order of selection, so those of modules from deeper levels and from the
// user's file follow the corporate ones.
std::vector<PathName> ModuleHandler::getSelectedFiles(const String &directory, const String &name,
                                                      const String &extension) const
{
    return findFiles(directory, name, extension, specsOf(selected_));
}

std::vector<ModuleSpec *> ModuleHandler::specsOf(const std::vector<TclObject *> &objects)
{
    std::vector<ModuleSpec *> specs;
    specs.reserve(objects.size());
    for (TclObject *object : objects) specs.push_back(specOf(object));
    return specs;
}

}  // namespace pim
