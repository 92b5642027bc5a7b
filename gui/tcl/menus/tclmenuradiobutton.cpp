/*
 * Binds the radio item to Tcl as a check item that also belongs to a MenuArbiter. State and
 * accelerator come from the MenuCheckButton superclass, so only the group is added here.
 */
#include "gui/tcl/menus/tclmenuradiobutton.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/menucreators.h"
#include "gui/tcl/menus/tclmenu.h"
#include "gui/tcl/menus/tclmenuarbiter.h"

namespace pim {

TclClass *TclMenuRadioButton::tclClass = nullptr;

namespace {

const char *supers[] = {"MenuCheckButton", nullptr};
// The group is handed to the constructor and has no setter here.
const TclMethodEntry members[] = {
    {"group", member<MsMenuRadioButton, &MsMenuRadioButton::group, NameResult>},
    {nullptr, nullptr},
};
const char *events[] = {"stateChanged", nullptr};

}  // namespace

void *TclMenuRadioButton::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuRadioButton>(this, type);
}

void TclMenuRadioButton::stateChanged()
{
    // The group's event comes first; its script may delete this button.
    MsMenuRadioButton::stateChanged();
    // The check comes before any use of this object, which may already be gone.
    if (TclObject::isLive(this)) fireGuiEvent(this, "stateChanged");
}

void TclMenuRadioButton::registerMenuRadioButtonClass()
{
    tclClass = registerGuiClass(
        {"MenuRadioButton", groupedButtonCreator<TclMenuRadioButton, MsMenu, getMenu, MsMenuArbiter, getMenuArbiter>,
         supers, members, events, destroyGuiObject});
}

}  // namespace pim
