#include "customize/tcl/tclcustomizeobject.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"

namespace pim {

TclClass *TclCustObjObject::tclClass = nullptr;
TclClass *TclCustViewObject::tclClass = nullptr;

namespace {

int visible(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    CustomizeObject &self = partOf<CustomizeObject>(object);
    if (argc == 2) setTclResult(self.visibleBits());
    else self.setVisible(String(argv[2]));
    return memberStatus();
}

const TclMethodEntry objectMembers[] = {
    {"name", textAccessor<CustomizeObject, &CustomizeObject::name, &CustomizeObject::setName>},
    {"type", textAccessor<CustomizeObject, &CustomizeObject::type, &CustomizeObject::setType>},
    {"readOnly", booleanAccessor<CustomizeObject, &CustomizeObject::readOnly, &CustomizeObject::setReadOnly>},
    {"visible", visible},
    {"userDefined", booleanAccessor<CustomizeObject, &CustomizeObject::userDefined, &CustomizeObject::setUserDefined>},
    {"alwaysInScope",
     booleanAccessor<CustomizeObject, &CustomizeObject::alwaysInScope, &CustomizeObject::setAlwaysInScope>},
    {"validInCurrentEnvironment", member<CustomizeObject, &CustomizeObject::validInCurrentEnvironment, IntResult>},
    {nullptr, nullptr},
};

const TclMethodEntry objTypeMembers[] = {
    {"browserType", textAccessor<CustObjObject, &CustObjObject::browserType, &CustObjObject::setBrowserType>},
    {nullptr, nullptr},
};

const TclMethodEntry viewMembers[] = {
    {"repositoryType",
     textAccessor<CustViewObject, &CustViewObject::repositoryType, &CustViewObject::setRepositoryType>},
    {"browserType", textAccessor<CustViewObject, &CustViewObject::browserType, &CustViewObject::setBrowserType>},
    {nullptr, nullptr},
};

const char *objectSupers[] = {"Object", nullptr};
const char *entrySupers[] = {"CustomizeObject", nullptr};

}  // namespace

TclCustObjObject::TclCustObjObject(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclCustObjObject::~TclCustObjObject()
{
    callDestructor();
}

void *TclCustObjObject::castTo(const std::type_info &type)
{
    if (type == typeid(TclCustObjObject)) return this;
    return uniqueCast(type, CustObjObject::castTo(type), TclObject::castTo(type));
}

void TclCustObjObject::registerClass()
{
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
    if (type == typeid(TclCustViewObject)) return this;
    return uniqueCast(type, CustViewObject::castTo(type), TclObject::castTo(type));
}

void TclCustViewObject::registerClass()
{
    tclClass = new TclClass("CustViewObject", countedCreator<TclCustViewObject, 0>, entrySupers, viewMembers, nullptr);
}

void registerCustomizeObjectClass()
{
    new TclClass("CustomizeObject", abstractCreator, objectSupers, objectMembers, nullptr);
}

}  // namespace pim
