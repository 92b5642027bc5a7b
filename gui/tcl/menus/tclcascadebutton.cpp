/*
 * Makes cascade buttons creatable from Tcl under a Menu, with getMenu as the parent lookup.
 */
#include "gui/tcl/menus/tclcascadebutton.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"

namespace pim {

TclClass *TclCascadeButton::tclClass = nullptr;

namespace {

const char *supers[] = {"MenuButton", nullptr};
// The sub-menu is read-only here: the member has a getter and no setter.
const TclMethodEntry members[] = {
    {"cascadeMenu", member<MsCascadeButton, &MsCascadeButton::cascadeMenu, NameResult>},
    {nullptr, nullptr},
};

}  // namespace

void *TclCascadeButton::castTo(const std::type_info &type)
{
    return bindingCast<MsCascadeButton>(this, type);
}

void TclCascadeButton::registerCascadeButtonClass()
{
    // Must run before tclClass is used, which is null until then.
    tclClass = registerGuiClass(
        {"CascadeButton", childCreator<TclCascadeButton, MsMenu, getMenu>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
