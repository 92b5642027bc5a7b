#include "customize/tcl/tclcustobjectspec.h"

#include "customize/tcl/specmembers.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"

namespace pim {

TclClass *TclCustObjectSpec::tclClass = nullptr;

namespace {

using S = CustObjectSpec;

int deleteSpec(TclObject *object, int argc, const char **argv)
{
    return deleteUnlessOwned(object, argc, argv, partOf<S>(object).object() != nullptr);
}

const TclMethodEntry members[] = {
    {"foldState", booleanField<S, &S::foldState>},
    {"normalIcon", textField<S, &S::normalIcon>},
    {"activeIcon", textField<S, &S::activeIcon>},
    {"smallIcon", textField<S, &S::smallIcon>},
    {"largeIcon", textField<S, &S::largeIcon>},
    {"defaultAction", textField<S, &S::defaultAction>},
    {"fsExtension", textField<S, &S::fsExtension>},
    {"isAscii", booleanField<S, &S::isAscii>},
    {"makeType", textField<S, &S::makeType>},
    {"repositoryType", textField<S, &S::repositoryType>},
    {"browserType", textField<S, &S::browserType>},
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
