/*
 * Joins a PIProperty and a Tcl object in one instance, so that scripts can create a property and
 * read or change it. Instances come from a script's new, through create, or from the newProperty
 * methods of TclPIPropInfo. Both ways need registerClass to have run, since tclClass is null until
 * then.
 */
#include "diagram/image/properties/tclpiproperty.h"

#include "diagram/image/properties/pipropitemref.h"
#include "diagram/image/properties/tclpipropinfo.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

TclClass *TclPIProperty::tclClass = nullptr;

namespace {

const char propInfoClass[] = "PIPropInfo";

// PIProperty new <PIPropInfo object> <name> <value>
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    // Five words, counting the class and new; the value is the last, so a value with spaces must
    // be quoted into a single word.
    if (argc != 5) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    TclPIPropInfo *info = nullptr;
    if (!OwnWord<TclPIPropInfo, propInfoClass>::read(argv[2], info)) return nullptr;
    return new TclPIProperty(cls, info, argv[3], textOfWord(argv[4]));
}

const TclMethodEntry members[] = {
    {"name", member<TclPIProperty, &PIProperty::name, TextResult>},
    {"value", attributeMember<TclPIProperty, &PIProperty::value, &PIProperty::setValue, StoredTextWord>},
    {"itemRefss", member<TclPIProperty, &PIProperty::itemRefs, NameListResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

TclPIProperty::TclPIProperty(TclClass *cls, PIPropInfo *owner, const PropertyValue &value, int copy)
    : PIProperty(owner, value, copy), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclPIProperty::TclPIProperty(TclClass *cls, PIPropInfo *owner, const String &name, const String &value)
    : PIProperty(owner, name, value), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclPIProperty::~TclPIProperty()
{
    // Run in this body, while the object is still a TclPIProperty; in a base's destructor a cast
    // to it would fail.
    callDestructor();
}

void *TclPIProperty::castTo(const std::type_info &type)
{
    return castToSelfOr<TclPIProperty, PIProperty>(this, type);
}

void TclPIProperty::registerClass()
{
    tclClass = new TclClass("PIProperty", create, supers, members, nullptr);
}

}  // namespace pim
