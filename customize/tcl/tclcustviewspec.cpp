#include "customize/tcl/tclcustviewspec.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"

namespace pim {

TclClass *TclCustViewSpec::tclClass = nullptr;

namespace {

using S = CustViewSpec;

int deleteSpec(TclObject *object, int argc, const char **argv)
{
    return deleteUnlessOwned(object, argc, argv, partOf<S>(object).object() != nullptr);
}

const TclMethodEntry members[] = {
    {"associations", textField<S, &S::associations>},
    {"objectTypes", textField<S, &S::objectTypes>},
    {"properties", textField<S, &S::properties>},
    {"toolBarEntries", textField<S, &S::toolBarEntries>},
    {"sortScript", textField<S, &S::sortScript>},
    {"repositoryType", textField<S, &S::repositoryType>},
    {"browserType", textField<S, &S::browserType>},
    {"viewName", textField<S, &S::viewName>},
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
