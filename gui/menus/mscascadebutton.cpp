#include "gui/menus/mscascadebutton.h"

#include <QAction>
#include <QMenu>

namespace pim {

MsCascadeButton::MsCascadeButton(MsMenu *menu, const String &name) : MsMenuButton(menu, name)
{
    item()->setMenu(popup());
    showItem();
}

const std::type_info &MsCascadeButton::typeInfo() const
{
    return typeid(MsCascadeButton);
}

void *MsCascadeButton::castTo(const std::type_info &type)
{
    return type == typeid(MsCascadeButton) ? this : MsMenuButton::castTo(type);
}

}  // namespace pim
