#pragma once

// One add-on module: its name, its select state, its directory and the properties of its
// property file (properties.properties in the directory, records of key and value), read on
// first use. The keys "selectState" and "path" belong to the selection and are refused there;
// "name" must name the module itself (compared lower-cased).
//
// A ModuleSpec that a ModuleHandler made for a selected module belongs to it (owner set):
// its Tcl object refuses "delete".

#include "foundation/files/location.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pim {

class ModuleHandler;
class TclObject;

class ModuleSpec : public virtual RTTI {
public:
    ModuleSpec();
    ModuleSpec(const String &name, int selectState, const Location &path);
    // Name, select state and path; the properties are read anew.
    ModuleSpec(const ModuleSpec &other);
    ModuleSpec &operator=(const ModuleSpec &) = delete;
    ~ModuleSpec() override = default;

    void *castTo(const std::type_info &type) override;

    const String &name() const { return name_; }
    int selectState() const { return selectState_; }
    void setSelectState(int state) { selectState_ = state; }
    const Location &path() const { return path_; }
    // The directory as the system resolves it (realpath), the text when it does not exist:
    // module paths are compared so.
    std::string canonicalPath() const;
    void copyEntry(const ModuleSpec &entry);

    // The value, or null (also after a failed read, whose messages were reported).
    const String *getProperty(const String &key);
    // Keys and values alternating, in the file's order.
    std::vector<String> getProperties();
    String version() { return propertyText("version"); }
    String longName() { return propertyText("longName"); }
    String type() { return propertyText("type"); }
    String requiredModules() { return propertyText("requiredModules"); }
    String requiredModuleTypes() { return propertyText("requiredModuleTypes"); }
    String conflictingModules() { return propertyText("conflictingModules"); }
    String conflictingModuleTypes() { return propertyText("conflictingModuleTypes"); }

    // A Tcl object of the class "ModuleSpec" with the entry's name, state and path; null after
    // 221009 when the class is not there.
    static TclObject *newTclObject(const ModuleSpec &entry);

    ModuleHandler *owner() const { return owner_; }
    void setOwner(ModuleHandler *owner) { owner_ = owner; }

private:
    bool loadProperties();
    int readProperties();
    String propertyText(const char *key);

    int propertiesLoaded_ = 0;
    String name_;
    int selectState_ = 1;
    Location path_;
    std::vector<std::pair<String, String>> properties_;  // in the file's order
    std::unordered_map<std::string, std::size_t> propertyIndex_;
    ModuleHandler *owner_ = nullptr;
};

}  // namespace pim
