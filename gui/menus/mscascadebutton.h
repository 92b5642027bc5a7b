#pragma once

// A menu item that opens a sub-menu. It keeps its own command id (for its hint and its item's
// text); its item carries the sub-menu's popup, so a moved cascade keeps its sub-menu. Choosing
// it runs no command.

#include "gui/menus/menupopup.h"
#include "gui/menus/msmenubutton.h"

namespace pim {

class MsCascadeButton : public MsMenuButton, public MenuPopup {
public:
    MsCascadeButton(MsMenu *menu, const String &name);

    void *castTo(const std::type_info &type) override;

    MsMenu *cascadeMenu() const { return ownedMenu(); }
    // Shows the menu's items in the sub-menu instead of the previous menu's.
    void setCascadeMenu(MsMenu *menu) { takeMenu(menu); }
};

}  // namespace pim
