/*
 * Gives Tcl a small hierarchy of customisation entries. The abstract CustomizeObject class carries
 * the attributes common to both kinds, and the two concrete classes add their type attributes and
 * can be created by scripts. The hierarchy is stated twice, in the C++ bases and in the lists of
 * superclass names, and the two must agree, since an inherited member works on the CustomizeObject
 * part of the object.
 */
#include "customize/tcl/tclcustomizeobject.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclCustObjObject::tclClass = nullptr;
TclClass *TclCustViewObject::tclClass = nullptr;

namespace {

// Attributes go through a getter and a setter, not straight to a field. The pair for "visible" is
// uneven: it is set through setVisible and read back through visibleBits.
// validInCurrentEnvironment is a plain member without a setter, so a script can ask for it but not
// assign it.
const TclMethodEntry objectMembers[] = {
    {"name", attributeMember<CustomizeObject, &CustomizeObject::name, &CustomizeObject::setName>},
    {"type", attributeMember<CustomizeObject, &CustomizeObject::type, &CustomizeObject::setType>},
    {"readOnly",
     attributeMember<CustomizeObject, &CustomizeObject::readOnly, &CustomizeObject::setReadOnly, BoolWord, IntResult>},
    {"visible", attributeMember<CustomizeObject, &CustomizeObject::visibleBits, &CustomizeObject::setVisible>},
    {"userDefined", attributeMember<CustomizeObject, &CustomizeObject::userDefined, &CustomizeObject::setUserDefined,
                                    BoolWord, IntResult>},
    {"alwaysInScope", attributeMember<CustomizeObject, &CustomizeObject::alwaysInScope,
                                      &CustomizeObject::setAlwaysInScope, BoolWord, IntResult>},
    {"validInCurrentEnvironment", member<CustomizeObject, &CustomizeObject::validInCurrentEnvironment, IntResult>},
    {nullptr, nullptr},
};

const TclMethodEntry objTypeMembers[] = {
    {"browserType", attributeMember<CustObjObject, &CustObjObject::browserType, &CustObjObject::setBrowserType>},
    {nullptr, nullptr},
};

const TclMethodEntry viewMembers[] = {
    {"repositoryType",
     attributeMember<CustViewObject, &CustViewObject::repositoryType, &CustViewObject::setRepositoryType>},
    {"browserType", attributeMember<CustViewObject, &CustViewObject::browserType, &CustViewObject::setBrowserType>},
    {nullptr, nullptr},
};

const char *objectSupers[] = {"Object", nullptr};
// Both concrete classes name CustomizeObject as their parent, so their own tables list just what
// they add to it.
const char *entrySupers[] = {"CustomizeObject", nullptr};

}  // namespace

TclCustObjObject::TclCustObjObject(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclCustObjObject::~TclCustObjObject()
{
    callDestructor();
}

void *TclCustObjObject::castTo(const std::type_info &type)
{
    if (isClass<TclCustObjObject>(type)) return this;
    return uniqueCast(type, CustObjObject::castTo(type), TclObject::castTo(type));
}

void TclCustObjObject::registerClass()
{
    // With a count of 0, argc must be exactly 2: «CustObjObject new» succeeds, and one more word
    // makes argc 3 and fails.
    tclClass = new TclClass("CustObjObject", countedCreator<TclCustObjObject, 0>, entrySupers, objTypeMembers, nullptr);
}

TclCustViewObject::TclCustViewObject(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclCustViewObject::~TclCustViewObject()
{
    callDestructor();
}

void *TclCustViewObject::castTo(const std::type_info &type)
{
    if (isClass<TclCustViewObject>(type)) return this;
    return uniqueCast(type, CustViewObject::castTo(type), TclObject::castTo(type));
}

void TclCustViewObject::registerClass()
{
    tclClass = new TclClass("CustViewObject", countedCreator<TclCustViewObject, 0>, entrySupers, viewMembers, nullptr);
}

void registerCustomizeObjectClass()
{
    // abstractCreator stands where the concrete classes have a counted creator. The class pointer
    // isn't kept here, unlike those of the two classes above.
    new TclClass("CustomizeObject", abstractCreator, objectSupers, objectMembers, nullptr);
}

}  // namespace pim
