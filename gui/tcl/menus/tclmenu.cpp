/*
 * Binds MsMenu to Tcl and supplies getMenu, the lookup by which menu items, radio groups and
 * menu-bar buttons find a menu from its name.
 */
#include "gui/tcl/menus/tclmenu.h"

#include "gui/menus/mscascadebutton.h"
#include "gui/menus/msmenubarbutton.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/menucreators.h"

namespace pim {

TclClass *TclMenu::tclClass = nullptr;

namespace {

const char *supers[] = {"GuiElement", nullptr};
// Scripts may change "pinnable"; "entrySet" has only a getter.
const TclMethodEntry members[] = {
    {"pinnable", attributeMember<MsMenu, &MsMenu::pinnable, &MsMenu::setPinnable>},
    {"entrySet", member<MsMenu, &MsMenu::entries, ElementListResult>},
    {nullptr, nullptr},
};

}  // namespace

MsMenu *getMenu(const char *name)
{
    return castGuiObject<MsMenu>(name, "Menu");
}

void *TclMenu::castTo(const std::type_info &type)
{
    return bindingCast<MsMenu>(this, type);
}

void TclMenu::registerMenuClass()
{
    // Two owner types are named because a menu hangs under a menu-bar button or a cascade button;
    // TclMenu has a constructor for each.
    tclClass = registerGuiClass({"Menu", ownedMenuCreator<TclMenu, MsMenuBarButton, MsCascadeButton>, supers, members,
                                 nullptr, destroyGuiObject});
}

}  // namespace pim
