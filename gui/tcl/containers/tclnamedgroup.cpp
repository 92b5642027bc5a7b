// The Tcl class "NamedGroup": a captioned box around one element, with "label" and
// "mnemonic".

#include "gui/containers/msnamedgroup.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclNamedGroup = TclBinding<MsNamedGroup>;

const char *supers[] = {"DlgContainer", nullptr};
const TclMethodEntry members[] = {
    {"label", attributeMember<MsNamedGroup, &MsNamedGroup::label, &MsNamedGroup::setLabel>},
    {"mnemonic", attributeMember<MsNamedGroup, &MsNamedGroup::mnemonic, &MsNamedGroup::setMnemonic>},
    {nullptr, nullptr},
};

}  // namespace

void registerNamedGroupClass()
{
    registerGuiClass({"NamedGroup", elementCreator<TclNamedGroup>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
