#include "gui/menus/msdrareapopupmenu.h"

#include "gui/drawing/msdrawingarea.h"

namespace pim {

MsDrAreaPopUpMenu::MsDrAreaPopUpMenu(MsDrawingArea *area, const String &name) : MsAttachedPopUpMenu(area, name) {}

MsDrAreaPopUpMenu::~MsDrAreaPopUpMenu() = default;

const std::type_info &MsDrAreaPopUpMenu::typeInfo() const
{
    return typeid(MsDrAreaPopUpMenu);
}

void *MsDrAreaPopUpMenu::castTo(const std::type_info &type)
{
    return type == typeid(MsDrAreaPopUpMenu) ? this : MsPopUpMenu::castTo(type);
}

}  // namespace pim
