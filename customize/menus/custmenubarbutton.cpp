/*
 * Lets a customised bar button be cast to either of its bases and passes the help role on to its
 * menu bar, if it has one.
 */
#include "customize/menus/custmenubarbutton.h"

#include "gui/menus/msmenubar.h"

namespace pim {

void *CustMenuBarButton::castTo(const std::type_info &type)
{
    if (isClass<CustMenuBarButton>(type)) return this;
    return uniqueCast(type, MsMenuBarButton::castTo(type), ObjectHolder::castTo(type));
}

void CustMenuBarButton::setHelpButton(bool help)
{
    if (MsMenuBar *bar = menuBar()) bar->setHelpEntry(help ? this : nullptr);
}

}  // namespace pim
