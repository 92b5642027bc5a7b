/*
 * Exposes a PIPropInfo to scripts as a Tcl object. A member function checks receiver and word
 * count through receiverWith, calls the C++ method, and reports failure in one of two ways: from
 * the status that read, load, edit and save return, or from the errors pending afterwards. Records
 * made while the information works come from the overridden factories, which make them Tcl
 * objects, so that lists and lookups can answer with object names.
 */
#include "diagram/image/tclpipropinfo.h"

#include "diagram/image/tclpiproperty.h"
#include "diagram/image/tclpipropitemref.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "repository/content/itemproperties.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"
#include "tclobj/tclerror.h"

namespace pim {

TclClass *TclPIPropInfo::tclClass = nullptr;

namespace {

TclPIPropInfo *receiverOf(TclObject *self)
{
    // Null means that the wrong-class message is already raised, so a caller just returns an
    // error.
    auto *info = dynamic_cast<TclPIPropInfo *>(self);
    if (!info) wrongClassError(self->getName(), "PIPropInfo");
    return info;
}

// The receiver of a member called with exactly `count` words; null after the message.
TclPIPropInfo *receiverWith(TclObject *self, int argc, const char **argv, int count)
{
    TclPIPropInfo *info = receiverOf(self);
    if (info && argc != count) {
        wrongArgsError(argv[0], argv[1]);
        return nullptr;
    }
    return info;
}

int pendingResult()
{
    // For methods whose failure shows in raised errors and not in a return value.
    return tclRepErrorsPending() ? TCL_ERROR : TCL_OK;
}

int quitMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 2);
    if (!info) return TCL_ERROR;
    info->quit();
    return pendingResult();
}

// The operation of the object named by the third word: the wrapper of a broker object that is
// a property object, or else item properties.
template <class Operation> int objectMember(TclObject *self, int argc, const char **argv, Operation operation)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 3);
    if (!info) return TCL_ERROR;
    TclObject *named = TclObject::find(argv[2], 1);
    ORB_object object;
    // A word that names no Tcl object and one without a broker object behind it both end here.
    if (!named || tclRepObjectArg(named, object) != 0) return TCL_ERROR;
    // A failed narrowing yields null, so the kinds are tried in turn, property objects first. Both
    // branches instantiate the same operation, which is why the callers pass lambdas with an auto
    // parameter.
    if (const PropertyObject propertyObject{object}; !propertyObject.isNull())
        return operation(*info, propertyObject) != 0 ? TCL_ERROR : TCL_OK;
    if (const ItemProperties itemProperties{object}; !itemProperties.isNull())
        return operation(*info, itemProperties) != 0 ? TCL_ERROR : TCL_OK;
    // Reached when the broker object is neither kind; the message names the class of the wrapper.
    return wrongClassError(named->getClass()->className().c_str(), "PropertyObject or ItemProperties");
}

int readMember(TclObject *self, int argc, const char **argv)
{
    return objectMember(self, argc, argv, [](PIPropInfo &info, const auto &object) { return info.read(object); });
}

int loadMember(TclObject *self, int argc, const char **argv)
{
    return objectMember(self, argc, argv, [](PIPropInfo &info, const auto &object) { return info.load(object); });
}

int editMember(TclObject *self, int argc, const char **argv)
{
    return objectMember(self, argc, argv, [](PIPropInfo &info, const auto &object) { return info.edit(object); });
}

int saveMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 2);
    if (!info) return TCL_ERROR;
    // An answer of 0 is success; any other fails the command, whatever its value.
    return info->save() != 0 ? TCL_ERROR : TCL_OK;
}

const char *nameOf(PIProperty *property)
{
    // The Tcl name lives in the TclObject half, which a plain PIProperty lacks; it then counts as
    // nameless.
    auto *object = dynamic_cast<TclPIProperty *>(property);
    return object ? object->getName() : "";
}

int findPropertyMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 3);
    if (!info) return TCL_ERROR;
    PIProperty *property = info->findProperty(String(argv[2]));
    // An empty result stands for a property not found; that is not an error by itself, which
    // pendingResult decides.
    setTclResult(property ? nameOf(property) : "");
    return pendingResult();
}

int getPropertyMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 3);
    if (!info) return TCL_ERROR;
    setTclResult(info->getProperty(argv[2]));
    return pendingResult();
}

int changePropertyMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 4);
    if (!info) return TCL_ERROR;
    // The name goes in as written, the value through textOfWord, as in PIProperty's own new and
    // value.
    info->changeProperty(argv[2], textOfWord(argv[3]));
    return pendingResult();
}

int removePropertyMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 3);
    if (!info) return TCL_ERROR;
    info->removeProperty(argv[2]);
    return pendingResult();
}

int propertiessMember(TclObject *self, int argc, const char **argv)
{
    TclPIPropInfo *info = receiverWith(self, argc, argv, 2);
    if (!info) return TCL_ERROR;
    // The list is built by appending, so whatever result an earlier call left must go first.
    Tcl_ResetResult(ZlTclGlobs::interp);
    for (PIProperty *property : info->properties())
        if (auto *object = dynamic_cast<TclPIProperty *>(property)) tclRepAppendChars(object->getName(), 0);
    return TCL_OK;
}

// PIPropInfo new
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    return new TclPIPropInfo(cls);
}

const TclMethodEntry members[] = {
    {"quit", quitMember},
    {"read", readMember},
    {"load", loadMember},
    {"edit", editMember},
    {"save", saveMember},
    {"findProperty", findPropertyMember},
    {"getProperty", getPropertyMember},
    {"changeProperty", changePropertyMember},
    {"removeProperty", removePropertyMember},
    {"propertiess", propertiessMember},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

// A record made for a script is a Tcl object of its own; its promoter's failure is not looked at.
template <class Record> Record *promoted(Record *record)
{
    // Done on the finished object, since both of its bases must be built before a script can use
    // it.
    record->selfPromote();
    return record;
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
    // A null class means registration has not run; the record is then a plain one, which
    // propertiess leaves out of its list.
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
