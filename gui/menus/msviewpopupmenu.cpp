#include "gui/menus/msviewpopupmenu.h"

#include "gui/browsers/msbrowsview.h"

namespace pim {

MsViewPopUpMenu::MsViewPopUpMenu(MsBrowsView *view, const String &name) : MsAttachedPopUpMenu(view, name) {}

MsViewPopUpMenu::~MsViewPopUpMenu() = default;

const std::type_info &MsViewPopUpMenu::typeInfo() const
{
    return typeid(MsViewPopUpMenu);
}

void *MsViewPopUpMenu::castTo(const std::type_info &type)
{
    return type == typeid(MsViewPopUpMenu) ? this : MsPopUpMenu::castTo(type);
}

}  // namespace pim
