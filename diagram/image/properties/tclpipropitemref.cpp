#include "diagram/image/properties/tclpipropitemref.h"

#include "diagram/image/scopecode.h"
#include "diagram/image/properties/tclpiproperty.h"
#include "foundation/exceptionhandler.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "repository/content/item.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclmessages.h"

#include <string>

namespace pim {

TclClass *TclPIPropItemRef::tclClass = nullptr;

namespace {

TclPIPropItemRef *receiverOf(TclObject *self)
{
    auto *itemRef = dynamic_cast<TclPIPropItemRef *>(self);
    if (!itemRef) wrongClassError(self->getName(), "PIPropItemRef");
    return itemRef;
}

// The code of a scope text; -1 after 210054 for a text that names none.
int scopeCodeOf(const char *text)
{
    int code = 0;
    if (ScopeCode::names.valueOf(text, code) == 0) return code;
    std::string accepted;
    for (int i = 0; i < ScopeCode::names.count(); ++i)
        accepted += std::string(i ? ", " : "") + ScopeCode::names.at(i).name;
    ExceptionHandler::current()->raise(ERROR, tclmessages::badValue) << text << accepted.c_str();
    return -1;
}

// A Tcl integer; false after the interpreter's conversion error became the pending messages.
bool integerOf(const char *text, int &value)
{
    if (Tcl_GetInt(ZlTclGlobs::interp, text, &value) == TCL_OK) return true;
    tclErrorToMessages();
    return false;
}

int textResult(TclObject *self, int argc, const char **argv, const String &(PIPropItemRef::*field)() const)
{
    TclPIPropItemRef *itemRef = receiverOf(self);
    if (!itemRef) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    setTclResult((itemRef->*field)());
    return TCL_OK;
}

int typeMember(TclObject *self, int argc, const char **argv)
{
    return textResult(self, argc, argv, &PIPropItemRef::type);
}

int spacedNameMember(TclObject *self, int argc, const char **argv)
{
    return textResult(self, argc, argv, &PIPropItemRef::spacedName);
}

int nameMember(TclObject *self, int argc, const char **argv)
{
    return textResult(self, argc, argv, &PIPropItemRef::name);
}

int scopeMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropItemRef *itemRef = receiverOf(self);
    if (!itemRef) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    const char *text = ScopeCode::names.nameOf(itemRef->scope());
    setTclResult(text ? text : "");
    return TCL_OK;
}

// «nameBegin» reads the field, «nameBegin <integer>» sets it; nameLength likewise.
int spanMember(TclObject *self, int argc, const char **argv, int (PIPropItemRef::*field)() const,
               void (PIPropItemRef::*set)(int))
{
    TclPIPropItemRef *itemRef = receiverOf(self);
    if (!itemRef) return TCL_ERROR;
    if (argc == 2) {
        setTclIntResult((itemRef->*field)());
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    int value = 0;
    if (!integerOf(argv[2], value)) return TCL_ERROR;
    (itemRef->*set)(value);
    return tclRepErrorsPending() ? TCL_ERROR : TCL_OK;
}

int nameBeginMember(TclObject *self, int argc, const char **argv)
{
    return spanMember(self, argc, argv, &PIPropItemRef::nameBegin, &PIPropItemRef::setNameBegin);
}

int nameLengthMember(TclObject *self, int argc, const char **argv)
{
    return spanMember(self, argc, argv, &PIPropItemRef::nameLength, &PIPropItemRef::setNameLength);
}

// The item's wrapper in the class "Item" when the repository's classes are registered, else a
// plain broker object's.
int itemMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropItemRef *itemRef = receiverOf(self);
    if (!itemRef) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    TclClass *itemClass = TclClass::find("Item", 0);
    return tclRepReturnObject(ORB_object(itemRef->item()), itemClass ? itemClass : TclORB_Object::tclClass) ? TCL_ERROR
                                                                                                            : TCL_OK;
}

int setScopeMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropItemRef *itemRef = receiverOf(self);
    if (!itemRef) return TCL_ERROR;
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    const int code = scopeCodeOf(argv[2]);
    if (code < 0) return TCL_ERROR;
    itemRef->setScope(code);
    return tclRepErrorsPending() ? TCL_ERROR : TCL_OK;
}

int propertyMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropItemRef *itemRef = receiverOf(self);
    if (!itemRef) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    auto *property = dynamic_cast<TclPIProperty *>(itemRef->property());
    setTclResult(property ? property->getName() : "");
    return TCL_OK;
}

// PIPropItemRef new <PIProperty object> <type> ?scope? ?nameBegin? ?nameLength?
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc < 4 || argc > 7) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    TclObject *object = TclObject::find(argv[2], 1);
    if (!object) return nullptr;
    auto *property = dynamic_cast<TclPIProperty *>(object);
    if (!property) {
        wrongClassError(argv[2], "PIProperty");
        return nullptr;
    }
    const int scope = argc > 4 ? scopeCodeOf(argv[4]) : ScopeCode::scopeSystem;
    int nameBegin = -1;
    int nameLength = -1;
    if (scope < 0 || (argc > 5 && !integerOf(argv[5], nameBegin)) || (argc > 6 && !integerOf(argv[6], nameLength)))
        return nullptr;
    return new TclPIPropItemRef(cls, property, argv[3], scope, nameBegin, nameLength);
}

const TclMethodEntry members[] = {
    {"type", typeMember},
    {"scope", scopeMember},
    {"nameBegin", nameBeginMember},
    {"nameLength", nameLengthMember},
    {"spacedName", spacedNameMember},
    {"name", nameMember},
    {"item", itemMember},
    {"setScope", setScopeMember},
    {"property", propertyMember},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

TclPIPropItemRef::TclPIPropItemRef(TclClass *cls, PIPropInfo *owner, const PropertyItemRef &itemRef, int copy)
    : PIPropItemRef(owner, itemRef, copy), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclPIPropItemRef::TclPIPropItemRef(TclClass *cls, PIProperty *property, const String &type, int scopeCode,
                                   int nameBegin, int nameLength)
    : PIPropItemRef(property, type, scopeCode, nameBegin, nameLength),
      TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclPIPropItemRef::~TclPIPropItemRef()
{
    callDestructor();
}

void *TclPIPropItemRef::castTo(const std::type_info &type)
{
    return castToSelfOr<TclPIPropItemRef, PIPropItemRef>(this, type);
}

void TclPIPropItemRef::registerClass()
{
    tclClass = new TclClass("PIPropItemRef", create, supers, members, nullptr);
}

}  // namespace pim
