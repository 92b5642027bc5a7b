#include "gui/menus/msmenuseparator.h"

#include <QAction>

namespace pim {

MsMenuSeparator::MsMenuSeparator(MsMenu *menu, const String &name) : MsMenuEntry(menu, name)
{
    item()->setSeparator(true);
    showItem();
}

const std::type_info &MsMenuSeparator::typeInfo() const
{
    return typeid(MsMenuSeparator);
}

void *MsMenuSeparator::castTo(const std::type_info &type)
{
    return type == typeid(MsMenuSeparator) ? this : MsMenuEntry::castTo(type);
}

}  // namespace pim
