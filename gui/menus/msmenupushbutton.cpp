#include "gui/menus/msmenupushbutton.h"

namespace pim {

MsMenuPushButton::MsMenuPushButton(MsMenu *menu, const String &name) : MsMenuButton(menu, name)
{
    connectItem();
    showItem();
}

const std::type_info &MsMenuPushButton::typeInfo() const
{
    return typeid(MsMenuPushButton);
}

void *MsMenuPushButton::castTo(const std::type_info &type)
{
    return type == typeid(MsMenuPushButton) ? this : MsMenuButton::castTo(type);
}

}  // namespace pim
