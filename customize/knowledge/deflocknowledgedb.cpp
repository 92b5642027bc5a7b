/*
 * Keeps a stack of knowledge layers in step with the client context. notify() unloads nothing: it
 * marks the stack stale and works out validPath_, the levels whose files are unchanged.
 * ensureUpToDate() then runs setContext(), which unloads down to what is both valid and wanted and
 * loads upwards from there. Loading a layer pushes a manager on the definitions already known,
 * then reads the defs file before the locs file, because a location record must name a known
 * definition; a failure pops the layer again. Module layers lie between the first and the second
 * level of loadedPath_.
 */
#include "customize/knowledge/deflocknowledgedb.h"

#include "customize/customizemessages.h"
#include "customize/modules/installationplaces.h"
#include "customize/knowledge/knowledgemessages.h"
#include "customize/modules/modulehandler.h"
#include "customize/modules/modulespec.h"
#include "foundation/customfiles/custominput.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/parseargs.h"
#include "foundation/files/temporaryfile.h"
#include "repository/context/clientcontext.h"
#include "repository/context/configuration/customfiles.h"

#include <sys/stat.h>

#include <optional>
#include <sstream>

namespace pim {

using namespace knowledgemessages;

namespace {

constexpr int deepestLoadedLevel = 5;  // the file version of a path is never loaded

// When the file was last modified, or nullopt when it cannot be read.
std::optional<Date> modificationTime(const PathName &file)
{
    struct stat status {};
    // A file that exists but cannot be read counts as absent, which agrees with readIfReadable()
    // skipping a file that does not open.
    if (!readableFile(file) || ::stat(file.path(), &status) != 0) return std::nullopt;
    return Date(long(status.st_mtime));
}

}  // namespace

DefLocKnowledgeDB::DefLocKnowledgeDB(ModuleHandler *modules) : moduleHandler_(modules)
{
    // Nothing is read yet: needsUpdate_ starts out true, so the first ensureUpToDate() does the
    // loading.
    ClientContext::global()->addSubscriber(this);
}

DefLocKnowledgeDB::~DefLocKnowledgeDB()
{
    // Done for all of them before the first is destroyed, so that those still waiting do not point
    // back to a knowledge base that is going away.
    for (CustLocDef *definition : definitionList_) definition->forgetKnowledgeBase();
    ClientContext::forgetSubscriber(this);
    // The newest first, as popping would: a definition's members are older than itself.
    while (!definitionList_.empty()) {
        CustLocDef *last = definitionList_.back();
        definitionList_.pop_back();
        // The map owns the definition, so this destroys it. The key is a copy made beforehand, as
        // the name itself lives in the object being erased.
        definitionsByName_.erase(std::string(last->name().view()));
    }
}

void *DefLocKnowledgeDB::castTo(const std::type_info &type)
{
    return castToSelfOr<DefLocKnowledgeDB, ClContextSubscriber>(this, type);
}

bool DefLocKnowledgeDB::moduleHandlerPresent() const
{
    return moduleHandler_.present();
}

void DefLocKnowledgeDB::setModuleHandler(ModuleHandler *modules)
{
    moduleHandler_ = ModuleHandlerRef(modules);
}

CustLocDef &DefLocKnowledgeDB::addDefinition(const String &name, std::unique_ptr<CustDefinition> definition)
{
    auto made = std::make_unique<CustLocDef>(name, this, std::move(definition));
    // Taken before the move. The definition stays at its heap address when the map grows, which
    // also keeps the plain pointers in definitionList_ valid.
    CustLocDef &entered = *made;
    definitionList_.push_back(made.get());
    definitionsByName_[std::string(name.view())] = std::move(made);
    return entered;
}

CustLocDef *DefLocKnowledgeDB::findLocDef(const String &name) const
{
    auto found = definitionsByName_.find(std::string(name.view()));
    return found == definitionsByName_.end() ? nullptr : found->second.get();
}

int DefLocKnowledgeDB::parseGroupList(const String &text, String &missing)
{
    clearGroupList();
    missing = String();
    int count = 0;
    for (const String &word : parseArgs(text.text())) {
        // Names that are known stay in the group list even when others are missing.
        if (addGroupMember(word) == 0) continue;
        if (count++ > 0) missing += ", ";
        missing += "'";
        missing += word;
        missing += "'";
    }
    return count;
}

int DefLocKnowledgeDB::readLocationRecords(CustomInput &in, int undefinedName, int cutShort)
{
    while (in.good()) {
        // Noted before the record is read, so that the message gives the line where the record
        // starts.
        const int line = in.position().line;
        String name;
        in >> requiredFields >> name;
        if (in.fail()) break;
        CustLocDef *definition = findLocDef(name);
        if (!definition) {
            raiseError(undefinedName, line, name);
            return -1;
        }
        String first, condition;
        std::unique_ptr<CustLocation> location = readOwnLocationFields(in, first);
        in >> optionalFields >> location->phaseType >> location->diagramType >> location->componentType >>
            location->labelType >> condition >> nextRecord;
        if (in.fail()) break;
        // The record's other fields are read all the same, so that a record too long fails.
        if (first == "Clear") {
            // Empties the list of the top layer alone. Records that follow in the same file add to
            // it again, and the location just read for this record is dropped.
            definition->clearLocations();
            continue;
        }
        // A word that is not known becomes 0, which sets no condition, and raises no message.
        location->condition = CustLocation::conditionCode(condition);
        definition->addLocation(std::move(location));
    }
    // Trying to read a name after the last record sets fail and eof together, which is the normal
    // end. Locations added before an error stay in the top layer until the caller pops it.
    if (in.fail() && !in.eof()) {
        raiseError(cutShort, "location", in.position().line);
        return -1;
    }
    return 0;
}

// --- layers ---

void DefLocKnowledgeDB::pushLayer()
{
    // Has to come before the layer's files are read: a definition the layer makes itself then
    // starts with one manager, and popLayer() recognises it by that. One read with two more layers
    // pushed since has 3.
    for (CustLocDef *definition : definitionList_) definition->pushManager();
}

void DefLocKnowledgeDB::popLayer()
{
    // The top layer's own definitions are the newest, the last of the list.
    while (!definitionList_.empty() && definitionList_.back()->layers() == 1) {
        CustLocDef *last = definitionList_.back();
        definitionList_.pop_back();
        definitionsByName_.erase(std::string(last->name().view()));
    }
    // Runs after the layer's own definitions are destroyed, so the member pointers handed to
    // removeMember() may refer to objects that no longer exist and can merely be compared.
    for (auto definition = definitionList_.rbegin(); definition != definitionList_.rend(); ++definition)
        (*definition)->popManager();
}

int DefLocKnowledgeDB::readDefinitionsText(const std::string &text)
{
    // No layer is pushed here; what is read goes into the layer that is on top at the time.
    std::stringbuf buffer(text);
    CustomInput in(&buffer);
    return readDefinitions(in);
}

int DefLocKnowledgeDB::readLocationsText(const std::string &text)
{
    std::stringbuf buffer(text);
    CustomInput in(&buffer);
    return readLocations(in);
}

int DefLocKnowledgeDB::readIfReadable(const PathName &file, const String &extension)
{
    CustomInputFile in(file);
    // A layer need not have a file of the kind, so one that does not open is a success with
    // nothing read.
    if (!in.isOpen()) return 0;
    return extension == "defs" ? readDefinitions(in) : readLocations(in);
}

DefLocKnowledgeDB::ReadTimes &DefLocKnowledgeDB::readTimes(const String &extension)
{
    return extension == "defs" ? defsReadTimes_ : locsReadTimes_;
}

int DefLocKnowledgeDB::readLevelFile(const String &id, const String &extension)
{
    const String file = knowledgeName() + extension;
    // A malformed identifier (120015) is never sent to the repository.
    const ORB_object object = orbObjectFromString(id);
    // Stays -1 for an identifier that gives no object, so that this case ends in the same message
    // as a failed reading.
    int result = -1;
    if (!object.isNull()) {
        // The corporate level reads the installation's etc directory; other levels go to the
        // repository.
        result = Corporate(object).isNull()
                     ? readRepositoryFile(id, file, extension)
                     : readInstallationFile(id, PathName(installationEtc(), file, file), extension);
    }
    // The depth names the right level because loadLevel() appends the identifier before it calls
    // this method.
    if (result != 0) raiseError(levelFileFailed, file, LevelPath::levelKindName(loadedPath_.depth()));
    return result;
}

int DefLocKnowledgeDB::readInstallationFile(const String &id, const PathName &file, const String &extension)
{
    ReadTimes &times = readTimes(extension);
    // Taken before the file is read: if the file is changed in between, the recorded time is the
    // older one and the next check sees a difference.
    const std::optional<Date> modified = modificationTime(file);
    if (modified)
        times[std::string(id.view())] = *modified;
    else
        times.erase(std::string(id.view()));
    return readIfReadable(file, extension);
}

int DefLocKnowledgeDB::readRepositoryFile(const String &id, const String &file, const String &extension)
{
    const CustomLevelVersion level(orbObjectFromString(id));
    if (level.isNull()) return -1;
    const MessageMark mark;
    const CustomFileVersion found = level->findCustomFileVersion(file, file);
    // Raised messages mean that the search failed. A null version without any means that the level
    // has no such file, which is a success.
    if (mark.raised()) return -1;
    ReadTimes &times = readTimes(extension);
    if (found.isNull()) {
        times.erase(std::string(id.view()));
        return 0;
    }
    // Taken before the download, so that a version updated while it is being fetched counts as
    // newer at the next check. It is recorded once the download has succeeded.
    const Date fetched = Date::now();
    const TemporaryFile scratch(file.text());
    if (!scratch.created() || CustomFiles::downLoadVersion(found, file, file, scratch.path()) != 0) return -1;
    times[std::string(id.view())] = fetched;
    return readIfReadable(scratch.path(), extension);
}

bool DefLocKnowledgeDB::levelFileChanged(const String &id, const String &extension)
{
    const String file = knowledgeName() + extension;
    const ReadTimes &times = readTimes(extension);
    auto found = times.find(std::string(id.view()));
    // None stands for a file that was not there at the last reading, so a file that has appeared
    // since can be noticed.
    const std::optional<Date> recorded = found == times.end() ? std::nullopt : std::optional<Date>(found->second);
    // Asked while the context tells its subscribers: what fails here counts as a change, and
    // the next lookup reports it.
    const MessageMark mark;
    const ORB_object object = orbObjectFromString(id);
    // An identifier that is none, or of an object that is no level, counts as changed.
    bool changed = true;
    if (!object.isNull() && !Corporate(object).isNull())
        changed = installationFileChanged(file, recorded);
    else if (const CustomLevelVersion level(object); !level.isNull())
        changed = repositoryFileChanged(level, file, recorded);
    if (mark.raised()) changed = true;
    mark.drop();
    return changed;
}

bool DefLocKnowledgeDB::installationFileChanged(const String &file, const std::optional<Date> &recorded)
{
    const std::optional<Date> modified = modificationTime(PathName(installationEtc(), file, file));
    // Any difference counts, not just a later time: with 100 recorded, a file put back with time
    // 90 has changed. A file that appeared or vanished has changed too, while one absent both
    // times has not.
    return modified ? modified != recorded : recorded.has_value();
}

bool DefLocKnowledgeDB::repositoryFileChanged(const CustomLevelVersion &level, const String &file,
                                              const std::optional<Date> &recorded)
{
    const CustomFileVersion found = level->findCustomFileVersion(file, file);
    if (found.isNull()) return recorded.has_value();
    // The recorded time is when the version was fetched, not when it was updated, hence the
    // comparison by order. Fetched at 100, a version updated at 80 is unchanged and one updated at
    // 120 has changed.
    return !recorded || found->updateTime() > *recorded;
}

int DefLocKnowledgeDB::loadLevel(const String &id)
{
    // Layer and path grow together before anything is read, so that unloadLevel() can take both
    // back if either file fails. A failed defs file keeps the locs file from being read.
    pushLayer();
    loadedPath_.append(id);
    if (readLevelFile(id, String("defs")) == 0 && readLevelFile(id, String("locs")) == 0) return 0;
    unloadLevel();
    return -1;
}

void DefLocKnowledgeDB::unloadLevel()
{
    // At depth 1 the module layers lie on top of the corporate one. Setting modulesLoaded_ to 0
    // makes unloadModules() pop them all, so that the popLayer() below takes the corporate layer.
    if (loadedPath_.depth() == 1) {
        modulesLoaded_ = 0;
        unloadModules();
    }
    popLayer();
    loadedPath_ = loadedPath_.parent();
    // Module layers that are no longer wanted could not be popped while a deeper level lay above
    // them; now they are on top.
    if (loadedPath_.depth() == 1) unloadModules();
}

void DefLocKnowledgeDB::unloadModules()
{
    // modulesLoaded_ is the number of modules to keep: with A, B and C loaded and a value of 1, C
    // and B are popped. The module layers must be on top of the stack when this is called.
    while (modulesLoaded_ < int(loadedModules_.size())) {
        loadedModules_.pop_back();
        popLayer();
    }
}

int DefLocKnowledgeDB::loadModules()
{
    if (!moduleHandlerPresent()) return -1;
    const std::vector<ModuleSpec *> selected = ModuleHandler::specsOf(moduleHandler_->selected());
    // Starts behind the modules that are still loaded from before, since sameModules() set
    // modulesLoaded_ to their number.
    for (std::size_t index = std::size_t(modulesLoaded_); index < selected.size(); ++index) {
        const ModuleSpec &module = *selected[index];
        pushLayer();
        const Location directory(module.path(), "etc");
        for (const char *extension : {"defs", "locs"}) {
            const String file = knowledgeName() + extension;
            if (readIfReadable(PathName(directory, file, file), String(extension)) == 0) continue;
            raiseError(moduleFileFailed, file, module.name());
            // Takes back this module's layer alone. The modules before it stay loaded and
            // recorded, so the next try resumes here.
            popLayer();
            return -1;
        }
        loadedModules_.push_back(module.name());
        ++modulesLoaded_;
    }
    return 0;
}

bool DefLocKnowledgeDB::sameModules()
{
    std::vector<String> selected;
    if (ModuleHandler *modules = moduleHandler_.get())
        for (ModuleSpec *module : ModuleHandler::specsOf(modules->selected())) selected.push_back(module->name());
    // Order matters, because later layers build on earlier ones. With A, B, C loaded and A, C
    // selected the shared part is A: modulesLoaded_ becomes 1, B and C are to be unloaded, and C
    // is read anew.
    std::size_t shared = 0;
    while (shared < selected.size() && shared < loadedModules_.size() && selected[shared] == loadedModules_[shared])
        ++shared;
    modulesLoaded_ = int(shared);
    return shared == selected.size() && shared == loadedModules_.size();
}

int DefLocKnowledgeDB::setContext(const LevelPath &ids)
{
    // As an example, take C, P, F loaded and wanted again, with validPath_ cut to C because a file
    // of P changed. The first loop unloads F and P, the second finds nothing to do, and the last
    // one loads P and F again.
    const LevelPath path = ids.prefix(deepestLoadedLevel);
    if (!sameModules()) {
        // The levels below the corporate one were read on top of the old modules, so they all have
        // to be read again.
        validPath_ = validPath_.prefix(1);
        // With deeper levels loaded this is left to unloadLevel(), which does it on reaching depth
        // 1.
        if (loadedPath_.depth() == 1) unloadModules();
    }
    while (loadedPath_ != validPath_.prefix(loadedPath_.depth())) unloadLevel();
    while (loadedPath_ != path.prefix(loadedPath_.depth())) unloadLevel();
    // What is loaded when a layer fails is fresh: the next try goes on from there.
    auto failed = [this] {
        validPath_ = loadedPath_;
        return -1;
    };
    // An empty path loads nothing, not even the installation's files.
    if (loadedPath_.depth() == 0 && path.depth() > 0 && loadLevel(path.nameAt(1)) != 0) return failed();
    // Comes before any deeper level is loaded, which puts the modules directly above the corporate
    // layer. It reads nothing when the selected modules are all loaded already.
    if (loadedPath_.depth() == 1 && loadModules() != 0) return failed();
    while (loadedPath_ != path) {
        // Names are counted from 1, so at depth 1 the next level is nameAt(2). What is loaded is a
        // prefix of the path by now, and the loop ends when both are equal.
        if (loadLevel(path.nameAt(loadedPath_.depth() + 1)) != 0) return failed();
    }
    validPath_ = loadedPath_;
    // Reached when everything has loaded; a failure leaves the flag as it was, so a stale
    // knowledge base tries again at the next lookup.
    needsUpdate_ = false;
    return 0;
}

int DefLocKnowledgeDB::ensureUpToDate()
{
    if (!needsUpdate_) return 0;
    return setContext(ClientContext::global()->currentLevelIdPath());
}

void DefLocKnowledgeDB::notify()
{
    needsUpdate_ = true;
    const LevelPath current = ClientContext::global()->currentLevelIdPath();
    // Starts from what is loaded, not from the earlier validPath_. A switch from C, P to C, Q and
    // back before any lookup therefore keeps both layers if their files are unchanged.
    LevelPath kept = loadedPath_;
    while (current.prefix(kept.depth()) != kept) kept = kept.parent();
    // The levels kept are checked again from the corporate down: the first whose files
    // changed since they were read ends what stays valid.
    validPath_.clear();
    while (validPath_.depth() < kept.depth()) {
        const String id = kept.nameAt(validPath_.depth() + 1);
        // Stops at the first changed level even if deeper ones are unchanged, because their layers
        // were built on top of it: with P changed in C, P, F, validPath_ ends as C.
        if (levelFileChanged(id, String("defs")) || levelFileChanged(id, String("locs"))) break;
        validPath_.append(id);
    }
}

}  // namespace pim
