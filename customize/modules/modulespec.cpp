/*
 * Reads a module's property file into an ordered list with an index from key to list position, and
 * makes script objects that carry a module's entry. The property getters go through
 * loadProperties(), which calls readProperties() until one read succeeds and serves the stored
 * list from then on. copyEntry() empties that list again, because it gives the object another
 * directory to read from.
 */
#include "customize/modules/modulespec.h"

#include "customize/objects/customizehandler.h"
#include "customize/customizemessages.h"
#include "foundation/customfiles/custominput.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/pathname.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclctor.h"

#include <climits>
#include <cstdlib>

namespace pim {

using namespace customizemessages;

namespace {

String lowered(String text)
{
    text.toLower();
    return text;
}

}  // namespace

ModuleSpec::ModuleSpec() : path_(".") {}

ModuleSpec::ModuleSpec(const String &name, int selectState, const Location &path)
    : name_(name), selectState_(selectState), path_(path)
{}

// The owner stays null and the properties unloaded, so a copy does not belong to the handler that
// owns the original.
ModuleSpec::ModuleSpec(const ModuleSpec &other)
    : RTTI(), name_(other.name_), selectState_(other.selectState_), path_(other.path_)
{}

void *ModuleSpec::castTo(const std::type_info &type)
{
    return castToSelfOr<ModuleSpec, RTTI>(this, type);
}

std::string ModuleSpec::canonicalPath() const
{
    char resolved[PATH_MAX];
    const String text = path_;
    if (::realpath(text.text(), resolved)) return resolved;
    return std::string(text.view());
}

void ModuleSpec::copyEntry(const ModuleSpec &entry)
{
    name_ = entry.name_;
    selectState_ = entry.selectState_;
    path_ = entry.path_;
    propertiesLoaded_ = 0;
    properties_.clear();
    propertyIndex_.clear();
}

// Records of key and value until the end; 221013, 221014 or 221011 end the reading.
int ModuleSpec::readProperties()
{
    const PathName file(path_, String("properties"), String("properties"));
    CustomInputFile in(file);
    if (!in.isOpen()) return 0;
    String key, value;
    while (in.good()) {
        const int line = in.position().line;
        in >> key >> optionalFields >> value >> skipRecord;
        if (in.fail()) break;
        if (key == "name" && lowered(value) != lowered(name_)) {
            raiseError(foreignModuleName, line, value);
            return 1;
        }
        if (key == "selectState" || key == "path") {
            raiseError(reservedModuleKey, line, key);
            return 1;
        }
        // A key given again takes its new value in its first place.
        auto [slot, added] = propertyIndex_.emplace(std::string(key.view()), properties_.size());
        // With the records a 1, b 2, a 3 the third emplace finds position 0 and adds nothing, so
        // the list ends as a 3, b 2.
        if (added)
            properties_.emplace_back(key, value);
        else
            properties_[slot->second].second = value;
        // Emptied for the next record, whose value field is optional, so that this value cannot
        // carry over to it.
        value = String();
    }
    // Running out of records sets fail and end of file together, which is the normal end; a
    // failure before the end means a broken record.
    if (in.fail() && !in.eof()) {
        raiseError(moduleFileCutShort, "properties", in.position().line);
        return 1;
    }
    return 0;
}

bool ModuleSpec::loadProperties()
{
    if (propertiesLoaded_) return true;
    properties_.clear();
    propertyIndex_.clear();
    const MessageMark mark;
    // The mark also catches messages raised without a failing result. After a failure
    // propertiesLoaded_ stays 0, so the next access reads the file and reports again. A file that
    // does not open, with nothing raised, counts as a module without properties.
    if (readProperties() != 0 || mark.raised()) {
        properties_.clear();
        propertyIndex_.clear();
        CustomizeHandler::reportPending();
        return false;
    }
    propertiesLoaded_ = 1;
    return true;
}

// The pointer leads into properties_ and holds only until copyEntry() or the end of this object.
const String *ModuleSpec::getProperty(const String &key)
{
    if (!loadProperties()) return nullptr;
    auto found = propertyIndex_.find(std::string(key.view()));
    return found == propertyIndex_.end() ? nullptr : &properties_[found->second].second;
}

std::vector<String> ModuleSpec::getProperties()
{
    std::vector<String> flat;
    if (!loadProperties()) return flat;
    for (const auto &[name, value] : properties_) {
        flat.push_back(name);
        flat.push_back(value);
    }
    return flat;
}

String ModuleSpec::propertyText(const char *key)
{
    const String *value = getProperty(String(key));
    return value ? *value : String();
}

TclObject *ModuleSpec::newTclObject(const ModuleSpec &entry)
{
    TclClass *cls = TclClass::find("ModuleSpec", 0);
    if (!cls || !cls->constructor()) {
        raiseError(noSpecClass, "ModuleSpec", entry.name());
        return nullptr;
    }
    const char *words[] = {"ModuleSpec", "new"};
    TclObject *made = cls->constructor()->create(cls, 2, words);
    auto *spec = dynamic_cast<ModuleSpec *>(made);
    if (!spec) return made;
    spec->copyEntry(entry);
    return made;
}

}  // namespace pim
