#include "customize/tcl/tclcustviewspec.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"

namespace pim {

TclClass *TclCustViewSpec::tclClass = nullptr;

namespace {

int deleteSpec(TclObject *object, int argc, const char **argv)
{
    return deleteUnlessOwned(object, argc, argv, partOf<CustViewSpec>(object).object() != nullptr);
}

const TclMethodEntry members[] = {
    {"associations", textField<CustViewSpec, &CustViewSpec::associations>},
    {"objectTypes", textField<CustViewSpec, &CustViewSpec::objectTypes>},
    {"properties", textField<CustViewSpec, &CustViewSpec::properties>},
    {"toolBarEntries", textField<CustViewSpec, &CustViewSpec::toolBarEntries>},
    {"sortScript", textField<CustViewSpec, &CustViewSpec::sortScript>},
    {"repositoryType", textField<CustViewSpec, &CustViewSpec::repositoryType>},
    {"browserType", textField<CustViewSpec, &CustViewSpec::browserType>},
    {"viewName", textField<CustViewSpec, &CustViewSpec::viewName>},
    {"delete", deleteSpec},
    {nullptr, nullptr},
};
const char *supers[] = {"Object", nullptr};

}  // namespace

TclCustViewSpec::TclCustViewSpec(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclCustViewSpec::~TclCustViewSpec()
{
    callDestructor();
}

void *TclCustViewSpec::castTo(const std::type_info &type)
{
    if (type == typeid(TclCustViewSpec)) return this;
    return uniqueCast(type, CustViewSpec::castTo(type), TclObject::castTo(type));
}

void TclCustViewSpec::registerClass()
{
    tclClass = new TclClass("CustViewSpec", countedCreator<TclCustViewSpec, 1>, supers, members, nullptr);
}

}  // namespace pim
