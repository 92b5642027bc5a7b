#include "customize/tcl/tclcustobjectspec.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"

namespace pim {

TclClass *TclCustObjectSpec::tclClass = nullptr;

namespace {

int deleteSpec(TclObject *object, int argc, const char **argv)
{
    return deleteUnlessOwned(object, argc, argv, partOf<CustObjectSpec>(object).object() != nullptr);
}

const TclMethodEntry members[] = {
    {"foldState", booleanField<CustObjectSpec, &CustObjectSpec::foldState>},
    {"normalIcon", textField<CustObjectSpec, &CustObjectSpec::normalIcon>},
    {"activeIcon", textField<CustObjectSpec, &CustObjectSpec::activeIcon>},
    {"smallIcon", textField<CustObjectSpec, &CustObjectSpec::smallIcon>},
    {"largeIcon", textField<CustObjectSpec, &CustObjectSpec::largeIcon>},
    {"defaultAction", textField<CustObjectSpec, &CustObjectSpec::defaultAction>},
    {"fsExtension", textField<CustObjectSpec, &CustObjectSpec::fsExtension>},
    {"isAscii", booleanField<CustObjectSpec, &CustObjectSpec::isAscii>},
    {"makeType", textField<CustObjectSpec, &CustObjectSpec::makeType>},
    {"repositoryType", textField<CustObjectSpec, &CustObjectSpec::repositoryType>},
    {"browserType", textField<CustObjectSpec, &CustObjectSpec::browserType>},
    {"delete", deleteSpec},
    {nullptr, nullptr},
};
const char *supers[] = {"Object", nullptr};

}  // namespace

TclCustObjectSpec::TclCustObjectSpec(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclCustObjectSpec::~TclCustObjectSpec()
{
    callDestructor();
}

void *TclCustObjectSpec::castTo(const std::type_info &type)
{
    if (type == typeid(TclCustObjectSpec)) return this;
    return uniqueCast(type, CustObjectSpec::castTo(type), TclObject::castTo(type));
}

void TclCustObjectSpec::registerClass()
{
    tclClass = new TclClass("CustObjectSpec", countedCreator<TclCustObjectSpec, 1>, supers, members, nullptr);
}

}  // namespace pim
