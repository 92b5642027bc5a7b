/*
 * Binds the on/off menu item to Tcl, created under a Menu. It adds "accelerator" and "state" to
 * what MenuButton gives, and turns the toolkit's state notification into a Tcl event.
 */
#include "gui/tcl/menus/tclmenucheckbutton.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"
#include "gui/tcl/menus/tclmenuentry.h"

namespace pim {

TclClass *TclMenuCheckButton::tclClass = nullptr;

namespace {

const char *supers[] = {"MenuButton", nullptr};
// The accelerator function is the one push buttons use, so a change to it affects both classes.
const TclMethodEntry members[] = {
    {"accelerator", TclMenuEntry::acceleratorMember},
    {"state",
     attributeMember<MsMenuCheckButton, &MsMenuCheckButton::state, &MsMenuCheckButton::setState, BoolWord, IntResult>},
    {nullptr, nullptr},
};
const char *events[] = {"stateChanged", nullptr};

}  // namespace

void *TclMenuCheckButton::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuCheckButton>(this, type);
}

// Called through the toolkit's virtual method; scripts see it as the event declared above.
void TclMenuCheckButton::stateChanged()
{
    fireGuiEvent(this, "stateChanged");
}

void TclMenuCheckButton::registerMenuCheckButtonClass()
{
    tclClass = registerGuiClass({"MenuCheckButton", childCreator<TclMenuCheckButton, MsMenu, getMenu>, supers, members,
                                 events, destroyGuiObject});
}

}  // namespace pim
