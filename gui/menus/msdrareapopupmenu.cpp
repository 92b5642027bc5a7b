/*
 * Supplies the members that need the full drawing area type.
 */
#include "gui/menus/msdrareapopupmenu.h"

#include "gui/drawing/msdrawingarea.h"

namespace pim {

MsDrAreaPopUpMenu::MsDrAreaPopUpMenu(MsDrawingArea *area, const String &name) : MsAttachedPopUpMenu(area, name) {}

// Defined here because the base destructor calls the area's functions.
MsDrAreaPopUpMenu::~MsDrAreaPopUpMenu() = default;

void *MsDrAreaPopUpMenu::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDrAreaPopUpMenu, MsPopUpMenu>(this, type);
}

}  // namespace pim
