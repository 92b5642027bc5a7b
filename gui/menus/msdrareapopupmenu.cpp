#include "gui/menus/msdrareapopupmenu.h"

#include "gui/drawing/msdrawingarea.h"

namespace pim {

MsDrAreaPopUpMenu::MsDrAreaPopUpMenu(MsDrawingArea *area, const String &name) : MsPopUpMenu(name), area_(area)
{
    if (!area) return;
    if (MsDrAreaPopUpMenu *previous = area->popUpMenu()) previous->clearArea();
    area->setPopUpMenu(this);
}

MsDrAreaPopUpMenu::~MsDrAreaPopUpMenu()
{
    if (area_) area_->setPopUpMenu(nullptr);
}

const std::type_info &MsDrAreaPopUpMenu::typeInfo() const
{
    return typeid(MsDrAreaPopUpMenu);
}

void *MsDrAreaPopUpMenu::castTo(const std::type_info &type)
{
    return type == typeid(MsDrAreaPopUpMenu) ? this : MsPopUpMenu::castTo(type);
}

}  // namespace pim
