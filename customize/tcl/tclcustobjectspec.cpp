/*
 * Exposes the fields of an object spec to Tcl as attributes that read and write the C++ members
 * directly. A spec is made through the class's creator, and a script's delete passes through
 * deleteFromScript, which first checks whether the spec still holds its entry.
 */
#include "customize/tcl/tclcustobjectspec.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclCustObjectSpec::tclClass = nullptr;

namespace {

// Text fields use the default word and result forms. The two flags, foldState and isAscii, are
// parsed as booleans but answered as integers.
const TclMethodEntry members[] = {
    {"foldState", fieldMember<CustObjectSpec, &CustObjectSpec::foldState, BoolWord, IntResult>},
    {"normalIcon", fieldMember<CustObjectSpec, &CustObjectSpec::normalIcon>},
    {"activeIcon", fieldMember<CustObjectSpec, &CustObjectSpec::activeIcon>},
    {"smallIcon", fieldMember<CustObjectSpec, &CustObjectSpec::smallIcon>},
    {"largeIcon", fieldMember<CustObjectSpec, &CustObjectSpec::largeIcon>},
    {"defaultAction", fieldMember<CustObjectSpec, &CustObjectSpec::defaultAction>},
    {"fsExtension", fieldMember<CustObjectSpec, &CustObjectSpec::fsExtension>},
    {"isAscii", fieldMember<CustObjectSpec, &CustObjectSpec::isAscii, BoolWord, IntResult>},
    {"makeType", fieldMember<CustObjectSpec, &CustObjectSpec::makeType>},
    {"repositoryType", fieldMember<CustObjectSpec, &CustObjectSpec::repositoryType>},
    {"browserType", fieldMember<CustObjectSpec, &CustObjectSpec::browserType>},
    {nullptr, nullptr},
};
const char *supers[] = {"Object", nullptr};

}  // namespace

TclCustObjectSpec::TclCustObjectSpec(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclCustObjectSpec::~TclCustObjectSpec()
{
    callDestructor();
}

void *TclCustObjectSpec::castTo(const std::type_info &type)
{
    if (isClass<TclCustObjectSpec>(type)) return this;
    return uniqueCast(type, CustObjectSpec::castTo(type), TclObject::castTo(type));
}

void TclCustObjectSpec::registerClass()
{
    // One word must follow "new" and is ignored: with the count at 1, argc has to be 3, so
    // «CustObjectSpec new x» passes and «CustObjectSpec new» fails.
    tclClass = new TclClass("CustObjectSpec", countedCreator<TclCustObjectSpec, 1>, supers, members, nullptr);
}

int TclCustObjectSpec::deleteFromScript()
{
    // A non-null object() is what marks the spec as owned; with none, the delete goes ahead at
    // once.
    return deleteUnlessOwned(*this, object() != nullptr);
}

}  // namespace pim
