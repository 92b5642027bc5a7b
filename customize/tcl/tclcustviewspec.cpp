/*
 * Exposes the fields of a view spec to Tcl as attributes over the C++ members. Creation goes
 * through the counted creator, deletion through deleteFromScript, which depends on whether the
 * spec holds an entry.
 */
#include "customize/tcl/tclcustviewspec.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclCustViewSpec::tclClass = nullptr;

namespace {

// Each row uses the default text forms, so an assigned value reaches the field without passing a
// setter of CustViewSpec.
const TclMethodEntry members[] = {
    {"associations", fieldMember<CustViewSpec, &CustViewSpec::associations>},
    {"objectTypes", fieldMember<CustViewSpec, &CustViewSpec::objectTypes>},
    {"properties", fieldMember<CustViewSpec, &CustViewSpec::properties>},
    {"toolBarEntries", fieldMember<CustViewSpec, &CustViewSpec::toolBarEntries>},
    {"sortScript", fieldMember<CustViewSpec, &CustViewSpec::sortScript>},
    {"repositoryType", fieldMember<CustViewSpec, &CustViewSpec::repositoryType>},
    {"browserType", fieldMember<CustViewSpec, &CustViewSpec::browserType>},
    {"viewName", fieldMember<CustViewSpec, &CustViewSpec::viewName>},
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
    if (isClass<TclCustViewSpec>(type)) return this;
    return uniqueCast(type, CustViewSpec::castTo(type), TclObject::castTo(type));
}

void TclCustViewSpec::registerClass()
{
    // The single word after "new" is required but unused: argc must be 3.
    tclClass = new TclClass("CustViewSpec", countedCreator<TclCustViewSpec, 1>, supers, members, nullptr);
}

int TclCustViewSpec::deleteFromScript()
{
    // Ownership is read from object() at the moment of the call, so a spec that has lost its entry
    // can be deleted again.
    return deleteUnlessOwned(*this, object() != nullptr);
}

}  // namespace pim
