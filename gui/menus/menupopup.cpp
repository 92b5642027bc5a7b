/*
 * Keeps one QMenu for the popup's whole life and exchanges the items in it as menus come and go.
 * Its signals go to whichever main window is current when they fire.
 */
#include "gui/menus/menupopup.h"

#include "gui/kernel/msmainwindow.h"
#include "gui/menus/msmenu.h"

#include <QAction>
#include <QMenu>

namespace pim {

MenuPopup::MenuPopup() : popup_(new QMenu)
{
    QMenu *menu = popup_;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (MsMainWindow *window = MsMainWindow::current()) window->onCommandEnable(menu);
    });
    QObject::connect(menu, &QMenu::hovered, menu, [](QAction *item) {
        if (MsMainWindow *window = MsMainWindow::current()) window->onMenuSelect(item->data().toUInt());
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [] {
        if (MsMainWindow *window = MsMainWindow::current()) window->onMenuClosed();
    });
}

MenuPopup::~MenuPopup()
{
    // The menu's destructor calls releaseMenu on this object, so the QMenu and menu_ must still be
    // valid here.
    delete menu_;
    if (popup_) popup_->deleteLater();
}

void MenuPopup::takeMenu(MsMenu *menu)
{
    if (menu == menu_) return;
    if (menu_) {
        // hideItems finds the QMenu through the owner, so it must run before forgetOwner.
        menu_->hideItems();
        menu_->forgetOwner();
    }
    menu_ = menu;
    if (!menu) return;
    // The previous owner lets go while it is still set, so the items leave its QMenu first.
    if (MenuPopup *previous = menu->owner(); previous && previous != this) previous->releaseMenu();
    menu->setOwner(this);
    menu->showItems();
}

void MenuPopup::releaseMenu()
{
    if (!menu_) return;
    menu_->hideItems();
    menu_->forgetOwner();
    menu_ = nullptr;
}

}  // namespace pim
