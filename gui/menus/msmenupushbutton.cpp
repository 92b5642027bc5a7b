/*
 * Connects a plain menu item to its command, then places the item in the menu.
 */
#include "gui/menus/msmenupushbutton.h"

namespace pim {

MsMenuPushButton::MsMenuPushButton(MsMenu *menu, const String &name) : MsMenuButton(menu, name)
{
    connectItem();
    showItem();
}

void *MsMenuPushButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuPushButton, MsMenuButton>(this, type);
}

}  // namespace pim
