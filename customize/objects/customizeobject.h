#pragma once

// One entry of a customisation file: the description of one customised thing (an object type,
// a view, a menu entry) with the levels at which it is visible, the repository scope in which
// it applies, the Tcl class of the object made for it (its type) and the attribute values that
// object receives (objSpec). Handlers file these objects by level and pick one winner per key;
// the Tcl object made for a winner holds it through ObjectHolder.
//
// The handler whose registered list holds the object is its owner. An object that goes leaves
// its owner's lists and active dictionaries and unlinks its Tcl object; a subclass destructor
// calls leaveOwner() while its key can still be computed.

#include "foundation/containers/bitset.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"

#include <vector>

namespace pim {

class CustomizeHandler;
class LevelPath;
class ModuleSpec;
class TclClass;
class TclObject;

class CustomizeObject : public virtual RTTI {
public:
    static constexpr int maximumScopeLists = 5;

    CustomizeObject();
    ~CustomizeObject() override;
    CustomizeObject(const CustomizeObject &) = delete;
    CustomizeObject &operator=(const CustomizeObject &) = delete;

    void *castTo(const std::type_info &type) override;

    virtual int inScope(const LevelPath &path) = 0;
    // Calls the creator of the class with the words {class, "new", name}; the new object or null.
    virtual TclObject *createObject(TclClass *cls, int argc, const char **argv) = 0;
    virtual String key() const = 0;
    // The Tcl class that "type" must name or derive from.
    virtual const char *specClassName() const = 0;
    // Whether "type" may name the class: the object's own class or a class derived from it.
    virtual bool makesClass(const TclClass &cls) const;

    // 1 when the name is one of the common attributes (then applied), else 0.
    int setAttribute(const char *name, const char *value);
    // Five list elements, else nothing changes; an element beginning with '0' clears its bit.
    void setVisible(const String &value);
    // The bits in force, as "1 0 1 1 1".
    String visibleBits() const;
    int isVisible(const LevelPath &path) const;
    int matchesScope(const LevelPath &path) const;
    int validInCurrentEnvironment();
    // The Tcl object of type made for this one, filled from objSpec: null after 221009,
    // 221007 or a failing attribute.
    TclObject *createTclObject();
    TclObject *tclObjectOfName() const;
    void registerWith(CustomizeHandler *handler);

    const String &name() const { return name_; }
    void setName(const String &name) { name_ = name; }
    const String &type() const { return type_; }
    void setType(const String &type) { type_ = type; }
    const String &objSpec() const { return objSpec_; }
    const BitSet &visible() const { return visible_; }
    const String &visibleText() const { return visibleText_; }
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int readOnly() const { return readOnly_; }
    void setReadOnly(int flag) { readOnly_ = flag; }
    int userDefined() const { return userDefined_; }
    void setUserDefined(int flag) { userDefined_ = flag; }
    int alwaysInScope() const { return alwaysInScope_; }
    void setAlwaysInScope(int flag) { alwaysInScope_ = flag; }
    int unregister() const { return unregister_; }
    ModuleSpec *module() const { return module_; }
    void setModule(ModuleSpec *module) { module_ = module; }
    const std::vector<std::vector<String>> &scope() const { return scope_; }
    void addScopeList(std::vector<String> names) { scope_.push_back(std::move(names)); }
    TclObject *tclObject() const { return tclObject_; }
    void setTclObject(TclObject *object) { tclObject_ = object; }
    CustomizeHandler *owner() const { return owner_; }
    void setOwner(CustomizeHandler *owner) { owner_ = owner; }

protected:
    // The creator's object, kept as this one's Tcl object.
    TclObject *createKept(TclClass *cls, int argc, const char **argv);
    // Leaves the owner: its Tcl objects and dictionaries under the key, its registered lists.
    void leaveOwner();

private:
    void setScope(const char *value);

    String name_;
    String type_;
    String objSpec_;
    BitSet visible_;
    int level_ = 0;
    int readOnly_ = 0;
    int userDefined_ = 0;
    int alwaysInScope_ = 1;
    String visibleText_;
    int unregister_ = 0;
    ModuleSpec *module_ = nullptr;
    std::vector<std::vector<String>> scope_;
    TclObject *tclObject_ = nullptr;
    CustomizeHandler *owner_ = nullptr;
};

}  // namespace pim
