/*
 * Ties a menu item to its sub-menu's popup when it is built.
 */
#include "gui/menus/mscascadebutton.h"

#include <QAction>
#include <QMenu>

namespace pim {

MsCascadeButton::MsCascadeButton(MsMenu *menu, const String &name) : MsMenuButton(menu, name)
{
    // The action keeps this QMenu; setCascadeMenu changes only the items inside.
    item()->setMenu(popup());
    showItem();
}

void *MsCascadeButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsCascadeButton, MsMenuButton>(this, type);
}

}  // namespace pim
