#pragma once

// A title of the menu bar with its drop-down. The bar owns its buttons, a button its menu.

#include "gui/kernel/mscomponent.h"
#include "gui/menus/menupopup.h"

namespace pim {

class MsMenuBar;

class MsMenuBarButton : public MsComponent, public MenuPopup {
public:
    // Appended to the bar, before its help entry when it has one.
    MsMenuBarButton(MsMenuBar *bar, const String &name);
    // Deletes the menu and takes the title out of the bar.
    ~MsMenuBarButton() override;

    void *castTo(const std::type_info &type) override;

    // The label with "&" before the first occurrence of the mnemonic.
    String menuText() const;
    const String &label() const { return label_; }
    void setLabel(const String &label);
    char mnemonic() const { return mnemonic_; }
    void setMnemonic(char mnemonic);

    MsMenu *menu() const { return ownedMenu(); }
    void setMenu(MsMenu *menu) { takeMenu(menu); }
    MsMenuBar *menuBar() const { return menuBar_; }
    // Leaves the previous bar's list and joins the new one's (list operations only).
    void setMenuBar(MsMenuBar *bar);
    // The bar's side of the link; called by MsMenuBar only.
    void attachTo(MsMenuBar *bar) { menuBar_ = bar; }

    // Position in the bar; -1 without one.
    int index() const;
    // Moves the button and its title; no button passes the help entry, which stays last.
    // Positions beyond the end are clipped, negative ones count as 0.
    void setIndex(int position);

private:
    void showTitle();

    String label_;
    char mnemonic_ = 0;
    MsMenuBar *menuBar_ = nullptr;
};

}  // namespace pim
