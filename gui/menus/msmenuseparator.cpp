/*
 * Marks the entry's action as a separator before placing it in the menu.
 */
#include "gui/menus/msmenuseparator.h"

#include <QAction>

namespace pim {

MsMenuSeparator::MsMenuSeparator(MsMenu *menu, const String &name) : MsMenuEntry(menu, name)
{
    item()->setSeparator(true);
    showItem();
}

void *MsMenuSeparator::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuSeparator, MsMenuEntry>(this, type);
}

}  // namespace pim
