/*
 * Lets a script hold a PIPropInfo as a Tcl object and makes the records it produces Tcl objects as
 * well. A script call passes through the members table to a wrapper, which turns words into
 * arguments and the answer into a Tcl status. Records are made by the overridden newProperty and
 * newItemRef, which give scripted records once the record classes are registered and plain C++
 * records before that.
 */
#include "diagram/image/properties/tclpipropinfo.h"

#include "diagram/image/properties/tclpiproperty.h"
#include "diagram/image/properties/tclpipropitemref.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "repository/content/itemproperties.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

TclClass *TclPIPropInfo::tclClass = nullptr;

namespace {

// The broker object a word names: the wrapper of a property object or of item properties.
struct SourceWord {
    using Value = ORB_object;
    static bool read(const char *word, ORB_object &value)
    {
        // Both steps must succeed: the word has to name a Tcl object, and that object has to yield
        // a broker object, which tclRepObjectArg reports with 0.
        TclObject *named = TclObject::find(word, 1);
        return named && tclRepObjectArg(named, value) == 0;
    }
};

// read, load and edit take either kind of source; the operation's answer decides, 0 for success.
template <class Operation> int sourceMember(TclObject *self, int argc, const char **argv, Operation operation)
{
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    TclPIPropInfo *info = receiverOf<TclPIPropInfo>(self);
    ORB_object source;
    if (!info || !SourceWord::read(argv[2], source)) return TCL_ERROR;
    // The narrowing decides the kind: a PropertyObject made from a source of another kind is null,
    // and item properties are then tried. The operation must be callable with both types, hence
    // the generic lambdas below.
    if (const PropertyObject propertyObject{source}; !propertyObject.isNull())
        return StatusResult::write(self, operation(*info, propertyObject)) ? memberStatus() : TCL_ERROR;
    if (const ItemProperties itemProperties{source}; !itemProperties.isNull())
        return StatusResult::write(self, operation(*info, itemProperties)) ? memberStatus() : TCL_ERROR;
    // The word is known to name an object, since SourceWord::read found it, so the second find
    // serves to get its class name for the message.
    return wrongClassError(TclObject::find(argv[2], 0)->getClass()->className().c_str(),
                           "PropertyObject or ItemProperties");
}

int readMember(TclObject *self, int argc, const char **argv)
{
    return sourceMember(self, argc, argv, [](PIPropInfo &info, const auto &source) { return info.read(source); });
}

int loadMember(TclObject *self, int argc, const char **argv)
{
    return sourceMember(self, argc, argv, [](PIPropInfo &info, const auto &source) { return info.load(source); });
}

int editMember(TclObject *self, int argc, const char **argv)
{
    return sourceMember(self, argc, argv, [](PIPropInfo &info, const auto &source) { return info.edit(source); });
}

// The declared type settles which findProperty is meant; member takes a function as template
// argument and could not choose between overloads.
constexpr PIProperty *(PIPropInfo::*findByName)(const String &) = &PIPropInfo::findProperty;

// PIPropInfo new
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    return new TclPIPropInfo(cls);
}

// The row of nulls ends the table, so new members go before it.
const TclMethodEntry members[] = {
    {"quit", member<TclPIPropInfo, &PIPropInfo::quit, NoResult>},
    {"read", readMember},
    {"load", loadMember},
    {"edit", editMember},
    {"save", member<TclPIPropInfo, &PIPropInfo::save, StatusResult>},
    {"findProperty", member<TclPIPropInfo, findByName, NameResult, TextWord>},
    {"getProperty", member<TclPIPropInfo, &PIPropInfo::getProperty, TextResult, TextWord>},
    {"changeProperty", member<TclPIPropInfo, &PIPropInfo::changeProperty, NoResult, TextWord, StoredTextWord>},
    {"removeProperty", member<TclPIPropInfo, &PIPropInfo::removeProperty, NoResult, TextWord>},
    {"propertiess", member<TclPIPropInfo, &PIPropInfo::properties, NameListResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

// A record made for a script is a Tcl object of its own; its promoter's failure is not looked at,
// unless the promoter deleted the record (or what owns it): then there is none.
template <class Record> Record *promoted(Record *record)
{
    // Set before the promoter runs, because afterwards the pointer may dangle and the record
    // itself could not be asked.
    const ObjectWatch watch(record);
    record->selfPromote();
    // Callers of newProperty and newItemRef therefore have to allow for null.
    return watch.alive() ? record : nullptr;
}

}  // namespace

TclPIPropInfo::TclPIPropInfo(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclPIPropInfo::~TclPIPropInfo()
{
    callDestructor();
}

void *TclPIPropInfo::castTo(const std::type_info &type)
{
    return castToSelfOr<TclPIPropInfo, PIPropInfo>(this, type);
}

PIProperty *TclPIPropInfo::newProperty(const PropertyValue &value, int copy)
{
    // Without the Tcl class there is nothing to build the command from, so the base's plain record
    // is returned.
    if (!TclPIProperty::tclClass) return PIPropInfo::newProperty(value, copy);
    return promoted(new TclPIProperty(TclPIProperty::tclClass, this, value, copy));  // owned by properties
}

PIProperty *TclPIPropInfo::newProperty(const String &name, const String &value)
{
    if (!TclPIProperty::tclClass) return PIPropInfo::newProperty(name, value);
    return promoted(new TclPIProperty(TclPIProperty::tclClass, this, name, value));  // owned by properties
}

PIPropItemRef *TclPIPropInfo::newItemRef(const PropertyItemRef &itemRef, int copy)
{
    if (!TclPIPropItemRef::tclClass) return PIPropInfo::newItemRef(itemRef, copy);
    return promoted(new TclPIPropItemRef(TclPIPropItemRef::tclClass, this, itemRef, copy));  // owned by its property
}

void TclPIPropInfo::registerClass()
{
    tclClass = new TclClass("PIPropInfo", create, supers, members, nullptr);
}

}  // namespace pim
