/*
 * Fills a QMenu anew from the sensitive entries at each pop-up and runs the chosen one. popUp
 * numbers the items it adds from firstCommandId; commandChosen counts the sensitive entries again
 * to find the button. Live menus are kept in one list, so that a button being deleted can leave
 * them all.
 */
#include "gui/menus/mspopupmenu.h"

#include "gui/kernel/qtstring.h"
#include "gui/menus/msmenucheckbutton.h"
#include "gui/menus/msmenuradiobutton.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>
#include <vector>

namespace pim {

namespace {

std::vector<MsPopUpMenu *> livePopUpMenus;

}  // namespace

MsPopUpMenu::MsPopUpMenu(const String &name) : MsComponent(name), menu_(new QMenu)
{
    livePopUpMenus.push_back(this);
}

MsPopUpMenu::~MsPopUpMenu()
{
    livePopUpMenus.erase(std::remove(livePopUpMenus.begin(), livePopUpMenus.end(), this), livePopUpMenus.end());
    delete menu_;
}

void *MsPopUpMenu::castTo(const std::type_info &type)
{
    return castToSelfOr<MsPopUpMenu, MsComponent>(this, type);
}

void MsPopUpMenu::popUp(const QPoint &screenPoint)
{
    std::weak_ptr<int> alive = alive_;
    poppedUp();
    // The hook's script may have deleted the menu.
    if (alive.expired()) return;
    menu_->clear();
    unsigned id = firstCommandId;
    MsMenu *previousMenu = nullptr;
    for (MsMenuButton *entry : entries_) {
        if (!entry->sensitive()) continue;
        // A line divides neighbours from different menus. Skipped entries leave previousMenu
        // alone, so no line comes first or doubles.
        if (previousMenu && entry->menu() != previousMenu) menu_->addSeparator();
        QAction *item = menu_->addAction(toQString(entry->popUpLabel()));
        if (auto *check = rttiCast<MsMenuCheckButton>(entry)) {
            item->setCheckable(true);
            item->setChecked(check->state() != 0);
            if (rttiCast<MsMenuRadioButton>(entry)) {
                auto *look = new QActionGroup(item);
                look->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                look->addAction(item);
            }
        }
        QObject::connect(item, &QAction::triggered, menu_, [this, id] {
            // Queued, so the command runs after the item's signal has returned; with menu_ as
            // context, the call is dropped if the menu is deleted first.
            QMetaObject::invokeMethod(
                menu_, [this, id] { commandChosen(id); }, Qt::QueuedConnection);
        });
        ++id;
        previousMenu = entry->menu();
    }
    // Without a sensitive entry, nothing is shown.
    if (id != firstCommandId) menu_->popup(screenPoint);
}

void MsPopUpMenu::commandChosen(unsigned id)
{
    if (id < firstCommandId) return;
    // With A and C sensitive and B between them not, C has firstCommandId + 1: wanted is 1, B is
    // skipped and C runs.
    unsigned wanted = id - firstCommandId, seen = 0;
    for (MsMenuButton *entry : entries_) {
        if (!entry->sensitive()) continue;
        if (seen++ == wanted) {
            entry->activate();
            return;
        }
    }
}

void MsPopUpMenu::forgetButton(MsMenuButton *button)
{
    // A menu may list a button more than once, so removal repeats until none is left.
    for (MsPopUpMenu *menu : livePopUpMenus)
        while (menu->entries_.indexOf(button) >= 0) menu->entries_.remove(button);
}

}  // namespace pim
