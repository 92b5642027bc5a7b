/*
 * Keeps a list view and its pop-up menu pointing at each other: a new menu makes the previous one
 * forget the view, then takes its place. The view must not be null.
 */
#include "gui/msviewpopupmenu.h"

#include "gui/msbrowsview.h"

namespace pim {

MsViewPopUpMenu::MsViewPopUpMenu(MsBrowsView *view, const String &name) : MsPopUpMenu(name), view_(view)
{
    if (MsViewPopUpMenu *previous = view_->popUpMenu()) previous->forgetView();
    view_->setPopUpMenu(this);
}

MsViewPopUpMenu::~MsViewPopUpMenu()
{
    // A menu that was replaced must not clear its successor's place.
    if (view_ && view_->popUpMenu() == this) view_->setPopUpMenu(nullptr);
}

const std::type_info &MsViewPopUpMenu::typeInfo() const
{
    return typeid(MsViewPopUpMenu);
}

void *MsViewPopUpMenu::castTo(const std::type_info &type)
{
    return type == typeid(MsViewPopUpMenu) ? this : MsPopUpMenu::castTo(type);
}

}  // namespace pim
