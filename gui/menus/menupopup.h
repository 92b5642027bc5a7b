#pragma once

// The drop-down of a menu-bar button or the sub-menu of a cascade button: one QMenu that shows
// the items of the owner's menu. Before it opens, the current main window brings each item in
// step with its command; while it is open, the highlighted item's hint shows in the message
// area. A popup owns its menu; a menu has one owner at a time.

#include <QPointer>

#include <QMenu>

namespace pim {

class MsMenu;

class MenuPopup {
public:
    MenuPopup();
    // Deletes the menu (with its entries); the QMenu goes by deleteLater.
    virtual ~MenuPopup();
    MenuPopup(const MenuPopup &) = delete;
    MenuPopup &operator=(const MenuPopup &) = delete;

    QMenu *popup() const { return popup_; }
    MsMenu *ownedMenu() const { return menu_; }
    // Shows the menu's items instead of the old menu's: the old menu lives on without owner and
    // unshown; a menu that had another owner leaves it. Null empties the popup.
    void takeMenu(MsMenu *menu);
    // The menu forgets this owner (it is being deleted or taken by another owner).
    void releaseMenu();

private:
    QPointer<QMenu> popup_;
    MsMenu *menu_ = nullptr;
};

}  // namespace pim
