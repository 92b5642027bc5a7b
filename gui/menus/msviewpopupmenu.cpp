/*
 * Passes the view and the name on to MsAttachedPopUpMenu and lets castTo answer for this type too.
 */
#include "gui/menus/msviewpopupmenu.h"

#include "gui/browsers/msbrowsview.h"

namespace pim {

MsViewPopUpMenu::MsViewPopUpMenu(MsBrowsView *view, const String &name) : MsAttachedPopUpMenu(view, name) {}

MsViewPopUpMenu::~MsViewPopUpMenu() = default;

void *MsViewPopUpMenu::castTo(const std::type_info &type)
{
    return castToSelfOr<MsViewPopUpMenu, MsPopUpMenu>(this, type);
}

}  // namespace pim
