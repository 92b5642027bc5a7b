// The Tcl class "OneOf": a container that shows one of its children, chosen by "currentOne".

#include "gui/containers/msoneof.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclOneOf = TclBinding<MsOneOf>;

const char *supers[] = {"DlgContainer", nullptr};
const TclMethodEntry members[] = {
    {"currentOne", attributeMember<MsOneOf, &MsOneOf::currentOne, &MsOneOf::setCurrentOne>},
    {nullptr, nullptr},
};

}  // namespace

void registerOneOfClass()
{
    registerGuiClass({"OneOf", elementCreator<TclOneOf>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
