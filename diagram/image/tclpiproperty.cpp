/*
 * Makes a PIProperty usable from Tcl by pairing it with a TclObject in one instance. Each member
 * function first finds the property behind the receiver, then checks the word count, then sets the
 * Tcl result or leaves an error. Instances come from a script's new or from TclPIPropInfo, and
 * both need the class registered first.
 */
#include "diagram/image/tclpiproperty.h"

#include "diagram/image/tclpipropinfo.h"
#include "diagram/image/tclpipropitemref.h"
#include "orb/scripting/tclrepbind.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"
#include "tclobj/tclerror.h"

namespace pim {

TclClass *TclPIProperty::tclClass = nullptr;

namespace {

TclPIProperty *receiverOf(TclObject *self)
{
    // A cast across from the TclObject base to the whole object; it gives null when the receiver
    // is of another class, and the message is then raised here for the caller.
    auto *property = dynamic_cast<TclPIProperty *>(self);
    if (!property) wrongClassError(self->getName(), "PIProperty");
    return property;
}

int nameMember(TclObject *self, int argc, const char **argv)
{
    TclPIProperty *property = receiverOf(self);
    if (!property) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    setTclResult(property->name());
    return TCL_OK;
}

int valueMember(TclObject *self, int argc, const char **argv)
{
    TclPIProperty *property = receiverOf(self);
    if (!property) return TCL_ERROR;
    if (argc == 2) {
        setTclResult(property->value());
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    property->setValue(textOfWord(argv[2]));
    // No status is taken from setValue; its failure is read from the pending errors, so a refused
    // value still fails the command.
    return tclRepErrorsPending() ? TCL_ERROR : TCL_OK;
}

int itemRefssMember(TclObject *self, int argc, const char **argv)
{
    TclPIProperty *property = receiverOf(self);
    if (!property) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    // Cleared first, because the names are appended to the result one at a time.
    Tcl_ResetResult(ZlTclGlobs::interp);
    // A reference that is not a Tcl object has no name to give and is passed over.
    for (PIPropItemRef *itemRef : property->itemRefs())
        if (auto *object = dynamic_cast<TclPIPropItemRef *>(itemRef)) tclRepAppendChars(object->getName(), 0);
    return TCL_OK;
}

// PIProperty new <PIPropInfo object> <name> <value>
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 5) {
        // With the class name alone there is no argv[1], so an empty text stands in.
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    TclObject *object = TclObject::find(argv[2], 1);
    if (!object) return nullptr;
    auto *info = dynamic_cast<TclPIPropInfo *>(object);
    if (!info) {
        wrongClassError(argv[2], "PIPropInfo");
        return nullptr;
    }
    return new TclPIProperty(cls, info, argv[3], textOfWord(argv[4]));
}

const TclMethodEntry members[] = {
    {"name", nameMember},
    {"value", valueMember},
    {"itemRefss", itemRefssMember},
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
    // Called while the object is still whole, before either base is destroyed.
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
