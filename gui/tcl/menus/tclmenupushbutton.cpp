/*
 * Binds the plain menu command to Tcl, created under a Menu. It adds only "accelerator" to the
 * MenuButton members and passes the toolkit's activation on as an event.
 */
#include "gui/tcl/menus/tclmenupushbutton.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"
#include "gui/tcl/menus/tclmenuentry.h"

namespace pim {

TclClass *TclMenuPushButton::tclClass = nullptr;

namespace {

const char *supers[] = {"MenuButton", nullptr};
const TclMethodEntry members[] = {
    {"accelerator", TclMenuEntry::acceleratorMember},
    {nullptr, nullptr},
};
const char *events[] = {"activated", nullptr};

}  // namespace

void *TclMenuPushButton::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuPushButton>(this, type);
}

// The virtual call comes from the toolkit; the event name matches the one in events.
void TclMenuPushButton::activated()
{
    fireGuiEvent(this, "activated");
}

void TclMenuPushButton::registerMenuPushButtonClass()
{
    tclClass = registerGuiClass({"MenuPushButton", childCreator<TclMenuPushButton, MsMenu, getMenu>, supers, members,
                                 events, destroyGuiObject});
}

}  // namespace pim
