#include "gui/menus/mstreepopupmenu.h"

#include "gui/browsers/msbrowstree.h"

namespace pim {

MsTreePopUpMenu::MsTreePopUpMenu(MsBrowsTree *tree, const String &name) : MsAttachedPopUpMenu(tree, name) {}

MsTreePopUpMenu::~MsTreePopUpMenu() = default;

const std::type_info &MsTreePopUpMenu::typeInfo() const
{
    return typeid(MsTreePopUpMenu);
}

void *MsTreePopUpMenu::castTo(const std::type_info &type)
{
    return type == typeid(MsTreePopUpMenu) ? this : MsPopUpMenu::castTo(type);
}

}  // namespace pim
