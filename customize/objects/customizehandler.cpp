/*
 * Files custom objects by where they were read from and works out which object wins each key.
 * load() reads the files of the installation, the user and the selected modules;
 * setCurrentContext() leaves and enters repository levels until the handler stands where the
 * client does. Both let rebuildActiveSet() choose the winners before they call applyChanges().
 * levelIndex_, levelPath_, userFlag_ and currentModule_ tell addObject() where an object belongs,
 * so they must be set before a text is read. levels_ and moduleObjects_ own the objects; the lists
 * and maps of registered and active objects only point to them.
 */
#include "customize/objects/customizehandler.h"

#include "customize/modules/custlevelhandler.h"
#include "customize/customizemessages.h"
#include "customize/objects/customizeobject.h"
#include "customize/modules/installationplaces.h"
#include "customize/objects/listwords.h"
#include "customize/modules/modulehandler.h"
#include "customize/modules/modulespec.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/wholefile.h"
#include "repository/context/clientcontext.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

#include <algorithm>
#include <cerrno>
#include <unordered_set>

namespace pim {

using namespace customizemessages;

namespace {

void removeFromList(std::vector<CustomizeObject *> &list, CustomizeObject *object)
{
    // Objects leave mostly from the end: the last filed, the last registered.
    auto found = std::find(list.rbegin(), list.rend(), object);
    // A reverse iterator's base() lies one element further on, so next(found).base() is the found
    // element itself: for the last of three, found.base() is the end and next(found).base() is
    // index 2. Only the last occurrence goes.
    if (found != list.rend()) list.erase(std::next(found).base());
}

std::string keyText(const String &key)
{
    return std::string(key.view());
}

}  // namespace

CustomizeHandler::CustomizeHandler(const char *kind, ModuleHandler *modules)
    : CustomizeHandler(std::vector<String>{String(kind)}, modules)
{}

CustomizeHandler::CustomizeHandler(std::vector<String> kinds, ModuleHandler *modules)
    : kinds_(std::move(kinds)), moduleHandler_(modules)
{}

CustomizeHandler::~CustomizeHandler()
{
    // The owning lists are destroyed after this body, so the owner pointers are cleared while the
    // filed objects still live and none is left pointing at a handler half torn down.
    for (CustomizeObject *object : registered_) object->setOwner(nullptr);
    registered_.clear();
    previousRegistered_.clear();
    selectedModuleObjects_.clear();
    active_.clear();
    previousActive_.clear();
    for (auto *list : {&levels_[0], &levels_[1], &levels_[2], &levels_[3], &levels_[4], &levels_[5], &moduleObjects_})
        for (auto &object : *list) object->setOwner(nullptr);
}

void *CustomizeHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustomizeHandler, RTTI>(this, type);
}

bool CustomizeHandler::moduleHandlerPresent() const
{
    return moduleHandler_.present();
}

// Gives 1 only when messages were pending, so callers that write "failed && reportPending()" carry
// on after a failure that raised nothing.
int CustomizeHandler::reportPending()
{
    if (ExceptionHandler::current()->count() == 0) return 0;
    returnTclError();
    // The result keeps the messages; the background report shows them to the user as well.
    reportBackgroundError();
    return 1;
}

TclObject *CustomizeHandler::findObject(const String &name)
{
    return TclObject::find(name.text(), 0);
}

int CustomizeHandler::ownLevel() const
{
    return levelPath_.depth() == 0 ? CustLevelHandler::corporate : CustLevelHandler::levelOf(levelPath_);
}

// --- reading ---

int CustomizeHandler::load()
{
    ClientContext *context = ClientContext::global();
    // Only the first level is taken here; setCurrentContext() enters the deeper ones. Once a
    // position is known, levelIndex_ is one less than the depth of levelPath_, and enterLevel()
    // and leaveLevel() keep it so.
    if (context->currentLevel() >= 1) levelPath_.append(context->levelNameAt(1));
    levelIndex_ = 0;
    if (!moduleHandlerPresent()) return reportPending();
    if (readInstallationAndUser() != 0) return 1;
    // Every module selected so far is new to this handler, however long ago it was chosen.
    if (readModuleFiles(ModuleHandler::specsOf(moduleHandler_->selected()), {}) != 0 && reportPending()) return 1;
    rebuildActiveSet();
    if (applyChanges() != 0 && reportPending()) return 1;
    return 0;
}

// Files that cannot be read are passed over. The order of reading does not decide who wins, since
// addObject() files by origin and rebuildActiveSet() goes through the origins in its own order.
int CustomizeHandler::readInstallationAndUser()
{
    const Location installation = installationEtc();
    const Location user = userCustomizationDir();
    for (const String &kind : kinds_) {
        const PathName installationFile(installation, kind, extension_);
        if (readableFile(installationFile) && readFile(installationFile.path()) != 0 && reportPending()) {
            raiseError(installationFileFailed, String(installationFile.path()));
            reportPending();
            return 1;
        }
        const PathName userFile(user, kind, extension_);
        if (!readableFile(userFile)) continue;
        // Set only around this read and taken back before the result is looked at, so that the
        // early return cannot leave later entries filed as the user's.
        userFlag_ = 1;
        const int failed = readFile(userFile.path());
        userFlag_ = 0;
        if (failed && reportPending()) return 1;
    }
    return 0;
}

int CustomizeHandler::readFile(const char *path)
{
    std::string text;
    if (const int error = readWholeFile(path, text); error != 0) {
        // readWholeFile() returns the error number, while raiseSystemError() takes no argument, so
        // the number is put back into errno first.
        errno = error;
        raiseSystemError();
        raiseError(fileNotReadable, path);
        return 1;
    }
    return readText(text);
}

// At a level named proj with module base being read, an entry gives "proj (base)" and the text as
// a whole "proj(base)". The user's file gives "user" whatever the level.
String CustomizeHandler::origin(bool entry) const
{
    if (userFlag_) return String("user");
    String text = levelPath_.depth() ? levelPath_.nameAt(levelPath_.depth()) : String();
    if (currentModule_) {
        text += entry ? " (" : "(";
        text += currentModule_->name();
        text += ")";
    }
    return text;
}

int CustomizeHandler::readText(std::string_view text)
{
    std::vector<std::string> elements;
    if (!splitListWords(text, elements) || elements.size() % 2 != 0) {
        raiseError(notAListOfPairs, origin(false));
        return 1;
    }
    std::vector<std::string> attributes;
    std::vector<const char *> words;
    // The elements alternate between a word that is not used here and an attribute list: of four
    // elements, those at 1 and 3 are processed. The words point into attributes, so processEntry()
    // can rely on them only during its call. Entries processed before a bad one are not taken
    // back.
    for (std::size_t i = 1; i < elements.size(); i += 2) {
        if (!splitListWords(elements[i], attributes) || attributes.size() % 2 != 0) {
            raiseError(notAListOfPairs, origin(true));
            return 1;
        }
        words.clear();
        for (const std::string &attribute : attributes) words.push_back(attribute.c_str());
        if (processEntry(words.data(), int(words.size())) != 0) return 1;
    }
    return 0;
}

// --- filing ---

CustomizeObject *CustomizeHandler::addObject(std::unique_ptr<CustomizeObject> owned)
{
    CustomizeObject *object = owned.get();
    if (object->scope().size() > std::size_t(CustomizeObject::maximumScopeLists)) {
        raiseError(tooManyScopeLists, object->name());
        return nullptr;
    }
    object->setLevel(levelIndex_);
    for (const std::vector<String> &names : object->scope()) {
        if (names.empty()) continue;
        if (names.front() != "*") object->setAlwaysInScope(0);
        break;
    }
    // Module entries are exempt, since a module's files are read once and stay filed while the
    // client moves; consider() tests their scope later. Any other entry has to match the path of
    // the level being read. A refused object is destroyed along with owned.
    if (!currentModule_ && !object->matchesScope(levelPath_)) {
        raiseError(outOfOwnScope, object->name());
        return nullptr;
    }
    // Every object carries levelIndex_ as its level, but only one from neither the user nor a
    // module is filed by it.
    if (userFlag_)
        levels_[CustLevelHandler::user].push_back(std::move(owned));
    else if (currentModule_) {
        object->setModule(currentModule_);
        moduleObjects_.push_back(std::move(owned));
    } else
        levels_[std::size_t(object->level())].push_back(std::move(owned));
    // Called after filing, so the object already has its place in an owning list when it
    // registers.
    object->registerWith(this);
    return object;
}

void CustomizeHandler::registerObject(CustomizeObject *object)
{
    registered_.push_back(object);
    object->setOwner(this);
}

void CustomizeHandler::deregisterObject(CustomizeObject *object)
{
    removeFromList(registered_, object);
    object->setOwner(nullptr);
}

void CustomizeHandler::setActive(const String &key, CustomizeObject *object)
{
    active_[keyText(key)] = object;
}

void CustomizeHandler::removeActiveKey(const String &key)
{
    active_.erase(keyText(key));
}

void CustomizeHandler::removePreviousKey(const String &key)
{
    previousActive_.erase(keyText(key));
}

CustomizeObject *CustomizeHandler::activeObject(const String &key) const
{
    auto found = active_.find(keyText(key));
    return found == active_.end() ? nullptr : found->second;
}

CustomizeObject *CustomizeHandler::previousActiveObject(const String &key) const
{
    auto found = previousActive_.find(keyText(key));
    return found == previousActive_.end() ? nullptr : found->second;
}

// The key is dropped only where it leads to this very object, so another object that has won the
// same key keeps it.
void CustomizeHandler::forgetKey(const String &key, CustomizeObject *object)
{
    if (activeObject(key) == object) removeActiveKey(key);
    if (previousActiveObject(key) == object) removePreviousKey(key);
}

// Clears the plain pointer lists only; the active maps need forgetKey(), and the owning lists are
// left as they are.
void CustomizeHandler::forgetObject(CustomizeObject *object)
{
    removeFromList(registered_, object);
    removeFromList(previousRegistered_, object);
    removeFromList(selectedModuleObjects_, object);
}

std::vector<CustomizeObject *> CustomizeHandler::levelObjects(int index) const
{
    std::vector<CustomizeObject *> objects;
    for (const auto &object : levels_[std::size_t(index)]) objects.push_back(object.get());
    return objects;
}

// --- the winners ---

void CustomizeHandler::rebuildActiveSet()
{
    // The former winners stay available as the previous set until the next rebuild. The maps and
    // lists are cleared after the move because a moved-from container has no guaranteed content.
    // The calls of consider() below run from the weakest origin to the strongest: corporate,
    // selected modules, levels from 1 down, user.
    previousActive_ = std::move(active_);
    active_.clear();
    previousRegistered_ = std::move(registered_);
    registered_.clear();
    for (const auto &object : levels_[CustLevelHandler::corporate]) consider(object.get());
    for (CustomizeObject *object : selectedModuleObjects_)
        if (object->module() && object->module()->selectState()) consider(object);
    const int deepest = levelPath_.depth() == 0 ? CustLevelHandler::corporate : CustLevelHandler::levelOf(levelPath_);
    if (deepest != CustLevelHandler::none)
        for (int level = 1; level <= deepest; ++level)
            for (const auto &object : levels_[std::size_t(level)]) consider(object.get());
    for (const auto &object : levels_[CustLevelHandler::user]) consider(object.get());
}

void CustomizeHandler::consider(CustomizeObject *object)
{
    const String key = object->key();
    if (!object->inScope(levelPath_)) return;
    CustomizeObject *winner = activeObject(key);
    // Such an entry takes the key from the winner so far and never becomes a winner itself; a
    // later entry of that key may take the place again.
    if (object->unregister()) {
        if (!winner) return;
        removeActiveKey(key);
        deregisterObject(winner);
        entryUnregistered(object);
        return;
    }
    if (winner) {
        // A read-only winner keeps its key against later replacements: if the corporate object of
        // a key is read-only, the user's object of the same key is passed over.
        if (winner->readOnly()) return;
        deregisterObject(winner);
    }
    registerObject(object);
    setActive(key, object);
}

// --- following the context ---

int CustomizeHandler::leaveLevel()
{
    // Every plain pointer to the level's objects has to go before clear() destroys them. The set
    // lets each list be swept once instead of searched per object. selectedModuleObjects_ needs no
    // sweep, as it holds objects of moduleObjects_ only.
    ObjectList &leaving = levels_[std::size_t(levelIndex_)];
    std::unordered_set<CustomizeObject *> gone;
    for (const auto &object : leaving) {
        forgetKey(object->key(), object.get());
        gone.insert(object.get());
    }
    auto isGone = [&gone](CustomizeObject *object) { return gone.count(object) != 0; };
    std::erase_if(registered_, isGone);
    std::erase_if(previousRegistered_, isGone);
    for (const auto &object : leaving) object->setOwner(nullptr);
    leaving.clear();
    // Index 0 and the first name of the path are kept, so the handler never falls below the
    // corporate level.
    if (levelIndex_ > 0) --levelIndex_;
    if (levelPath_.depth() > 1) levelPath_.removeTail();
    return 0;
}

int CustomizeHandler::enterLevel(int depth, const String &name)
{
    // Index and path move on before the level is loaded, because addObject() files by the one and
    // checks scopes against the other. After a failure leaveLevel() undoes both and removes what
    // was already filed.
    ++levelIndex_;
    levelPath_.append(name);
    if (loadLevel(depth) == 0) return 0;
    leaveLevel();  // tried again at the next change
    return 1;
}

int CustomizeHandler::loadLevel(int depth)
{
    ClientContext *context = ClientContext::global();
    for (const String &kind : kinds_) {
        String contents;
        const MessageMark mark;
        if (context->getCustomFileContentsAt(depth, kind, extension_, String("etc"), contents) != 0) {
            if (!mark.raised()) continue;  // the level has no such file
            raiseError(levelNotFetched, CustLevelHandler::levelOf(levelPath_));
            return 1;
        }
        if (readText(contents.view()) != 0) return 1;
    }
    return 0;
}

int CustomizeHandler::setCurrentContext()
{
    if (!moduleHandlerPresent()) return 1;
    const LevelPath path = ClientContext::global()->currentLevelPath();
    // A handler made before any position counts as standing at the corporate.
    if (levelPath_.depth() == 0 && path.depth() >= 1) levelPath_.append(path.nameAt(1));
    if (path == levelPath_) return levelChanged();
    // The deepest level that both paths share. If they first differ at level 2, shared becomes 1,
    // and a handler with levelIndex_ 3 leaves twice, going to 2 and then to 1.
    int shared = ownLevel();
    for (int level = 1; level <= 4; ++level) {
        if (!CustLevelHandler::sameAt(path, levelPath_, level)) {
            shared = level - 1;
            break;
        }
    }
    bool moved = false;
    while (shared < levelIndex_) {
        leaveLevel();
        moved = true;
    }
    const int newLevel = path.depth() == 0 ? CustLevelHandler::corporate : CustLevelHandler::levelOf(path);
    for (int level = CustLevelHandler::next(shared); level <= CustLevelHandler::system && level <= newLevel;
         level = CustLevelHandler::next(level)) {
        // Levels count from 0 and path names from 1, so level 2 is the third name.
        const int depth = level + 1;
        if (enterLevel(depth, path.nameAt(depth)) != 0) return settleFailedMove(moved);
        moved = true;
    }
    // The destructors of the specs that went with the levels left run scripts, and so does the
    // module handler's change event: either may have deleted the module handler.
    if (ModuleHandler *modules = moduleHandler_.get()) modules->setCurrentContext();
    if (!moduleHandlerPresent()) return settleFailedMove(moved);
    if (moved) {
        // Against the whole selection rather than the last evaluation's difference: another
        // handler or a script may have made the module handler evaluate since.
        std::vector<ModuleSpec *> added, removed;
        const std::vector<ModuleSpec *> selected = ModuleHandler::specsOf(moduleHandler_->selected());
        for (ModuleSpec *module : selected) {
            const ModuleSpec *copy = copyOf(*module);
            if (!copy || !copy->selectState()) added.push_back(module);
        }
        // With copies A and B selected and C deselected, a selection of A, C and D adds C and D
        // above and removes B here.
        for (std::size_t i = 0; i < modules_.size(); ++i) {
            if (!modules_[i]->selectState()) continue;
            const bool stays = std::any_of(selected.begin(), selected.end(), [&](ModuleSpec *module) {
                return module->canonicalPath() == moduleCanonicalPaths_[i];
            });
            if (!stays) removed.push_back(modules_[i].get());
        }
        if (readModuleFiles(added, removed) != 0) return 1;
        rebuildActiveSet();
        if (applyChanges() != 0) return 1;
    }
    return levelChanged();
}

int CustomizeHandler::settleFailedMove(bool moved)
{
    // Nothing was left or entered, so the present winners still hold.
    if (!moved) return 1;
    // What was left is gone from the winners all the same. The failure's messages wait
    // meanwhile: pending, they would fail every member the new objects are filled through.
    ExceptionHandler *handler = ExceptionHandler::current();
    const ExceptionHandler failure(*handler);
    handler->clear();
    rebuildActiveSet();
    applyChanges();
    // Messages raised while settling are set aside too and appended after those of the failure, so
    // that the cause is read first.
    const ExceptionHandler settling(*handler);
    handler->clear();
    handler->append(failure.messages());
    handler->append(settling.messages());
    return 1;
}

// modules_ and moduleCanonicalPaths_ run in parallel and must grow together. The comparison is by
// resolved directory, not by name, so a module object made anew still finds its copy.
ModuleSpec *CustomizeHandler::copyOf(const ModuleSpec &module) const
{
    const std::string place = module.canonicalPath();
    for (std::size_t i = 0; i < modules_.size(); ++i)
        if (moduleCanonicalPaths_[i] == place) return modules_[i].get();
    return nullptr;
}

int CustomizeHandler::readModuleFiles(const std::vector<ModuleSpec *> &added, const std::vector<ModuleSpec *> &removed)
{
    for (ModuleSpec *module : added) {
        // A module known from before is only switched on again: its objects are still in
        // moduleObjects_, and reading its files once more would file them twice.
        if (ModuleSpec *copy = copyOf(*module)) {
            copy->setSelectState(1);
            continue;
        }
        // The handler keeps its own copy because the module handler replaces its objects at every
        // evaluation, while the filed objects go on pointing to their module. Held by unique_ptr,
        // the copy stays in place when the vector grows.
        modules_.push_back(std::make_unique<ModuleSpec>(*module));
        moduleCanonicalPaths_.push_back(module->canonicalPath());
        currentModule_ = modules_.back().get();
        for (const String &kind : kinds_) {
            const std::vector<ModuleSpec *> one{currentModule_};
            for (const PathName &file : moduleHandler_->findFiles(String("etc"), kind, extension_, one)) {
                if (readFile(file.path()) != 0) {
                    // Reset on this way out as well, or later entries would be filed under the
                    // module.
                    currentModule_ = nullptr;
                    return 1;
                }
            }
        }
        currentModule_ = nullptr;
    }
    // Deselecting keeps the copy and its objects, so the module can come back without a read.
    for (ModuleSpec *module : removed)
        if (ModuleSpec *copy = copyOf(*module)) copy->setSelectState(0);
    if (added.empty() && removed.empty()) return 0;
    // Built anew in the order of the selection, not of reading, because consider() lets the later
    // module override the earlier one. Within a module the objects keep the order in which they
    // were filed.
    selectedModuleObjects_.clear();
    for (ModuleSpec *module : ModuleHandler::specsOf(moduleHandler_->selected())) {
        const ModuleSpec *copy = copyOf(*module);
        for (const auto &object : moduleObjects_)
            if (copy && object->module() == copy) selectedModuleObjects_.push_back(object.get());
    }
    return 0;
}

}  // namespace pim
