#pragma once

// A program class made scriptable: a name that is also a Tcl command, super classes, a table
// of members and a constructor. A class is itself an object of the meta-class Class, so class
// objects answer info, promote and new.

#include "tclobj/objects/tclclasscb.h"
#include "tclobj/objects/tclobject.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pim {

class TclCtor;
class TclSelfPromoter;

using TclCreator = TclObject *(*)(TclClass *cls, int argc, const char **argv);
using TclDeleteFunction = void (*)(TclObject *object);

// Makes nothing: for abstract classes, which still take their supers and table.
TclObject *abstractCreator(TclClass *cls, int argc, const char **argv);

// False, with a message naming the class, when "new" got arguments beyond the object's name.
bool takesOnlyAName(TclClass *cls, int argc);

// The creator of a class whose objects are made from nothing but their class and name.
template <class Object> TclObject *nameOnlyCreator(TclClass *cls, int argc, const char **)
{
    return takesOnlyAName(cls, argc) ? new Object(cls) : nullptr;
}

struct MemberNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using MemberTable = std::unordered_map<std::string, TclClassCB *, MemberNameHash, std::equal_to<>>;

class TclClass : public TclObject {
public:
    // superNames and table end with a null name; a class without creator takes neither.
    TclClass(const char *name, TclCreator creator, const char **superNames, const TclMethodEntry *table,
             TclDeleteFunction deleteFunction);
    ~TclClass() override;

    const std::string &className() const { return className_; }

    static TclClass *find(const char *name, int report);
    bool isA(const TclClass *other) const;
    bool isA(const char *name) const;

    void addMethod(const char *name, TclClassCB *callback);
    void addEffectiveMember(const char *name, TclClassCB *callback);
    void addOwnMember(const char *name, TclClassCB *callback);
    void removeEffectiveMember(const char *name);
    void removeOwnMember(const char *name);
    TclClassCB *effectiveMember(std::string_view name) const;
    TclClassCB *ownMember(std::string_view name) const;
    // The own members in the order they were added.
    const std::vector<std::pair<std::string, TclClassCB *>> &ownMembers() const { return ownMembers_; }

    void addAttribute(const String &name);
    void removeAttribute(const String &name);
    const std::vector<std::string> &attributes() const { return attributes_; }
    void addSuper(TclClass *super);
    void removeSuper(TclClass *super);
    const std::vector<TclClass *> &supers() const { return supers_; }

    TclCtor *constructor() const { return constructor_; }
    void setConstructor(TclCtor *constructor);
    void removeConstructor();
    // Uses another class's constructor; its back link stays with the class that made it.
    void shareConstructor(TclCtor *constructor) { constructor_ = constructor; }
    TclSelfPromoter *promoter() const { return promoter_.get(); }
    void setPromoter(std::unique_ptr<TclSelfPromoter> promoter);
    TclClass *implementationClass() const { return implementationClass_; }
    void setImplementationClass(TclClass *cls) { implementationClass_ = cls; }
    TclDeleteFunction deleteFunction() const { return deleteFunction_; }
    void setDeleteFunction(TclDeleteFunction function) { deleteFunction_ = function; }

    // Copies the effective members of the supers, the first super winning.
    void inheritMembers();

    // Calls the member with the words {object, name, argv...}; a missing member gives 0, or
    // 210021 and TCL_ERROR when report is set.
    int callMethod(TclObject *object, const char *name, int argc, const char **argv, int report);
    // -option value pairs, each a member call with the value.
    int configure(TclObject *object, int argc, const char **argv);

    // The meta-class, and its registration with the class-definition commands.
    static TclClass *metaClass;
    static void registerMetaClass();

    // Where a member's words end and the options begin: the first word starting with '-'
    // that is not a negative number.
    static int firstOption(int argc, const char **argv, int from);

private:
    TclClass(const char *name);  // the meta-class itself

    std::string className_;
    TclDeleteFunction deleteFunction_;
    std::vector<std::string> attributes_;
    std::unique_ptr<TclSelfPromoter> promoter_;
    TclCtor *constructor_ = nullptr;
    TclClass *implementationClass_;
    std::vector<TclClass *> supers_;
    MemberTable effectiveMembers_;
    std::vector<std::pair<std::string, TclClassCB *>> ownMembers_;
};

}  // namespace pim
