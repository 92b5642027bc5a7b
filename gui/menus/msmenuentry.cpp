/*
 * Ties a menu entry to its QAction and its command id. The entry has a place in the menu's list
 * and its action one in the host QMenu, so joining, moving and leaving deal with both. On a move
 * the list changes first, then placeItem puts the action in.
 */
#include "gui/menus/msmenuentry.h"

#include "gui/menus/msmenu.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace pim {

namespace {

unsigned commandIdCounter = 25000;

}  // namespace

MsMenuEntry::MsMenuEntry(MsMenu *menu, const String &name)
    : MsGuiElement(name), commandId_(commandIdCounter++), item_(new QAction)
{
    item_->setData(commandId_);
    if (menu) menu->addEntry(this);
}

MsMenuEntry::~MsMenuEntry()
{
    leaveMenu();
    // deleteLater keeps the action until control is back in the event loop, so it outlives a
    // signal it may be emitting.
    if (item_) item_->deleteLater();
}

void MsMenuEntry::leaveMenu()
{
    if (!menu_) return;
    if (QMenu *host = menu_->hostMenu()) host->removeAction(item_);
    menu_->removeEntry(this);
}

void *MsMenuEntry::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuEntry, MsGuiElement>(this, type);
}

int MsMenuEntry::index() const
{
    return menu_ ? menu_->entries().indexOf(this) : -1;
}

void MsMenuEntry::setIndex(int position)
{
    if (!menu_) return;
    int count = menu_->entries().count();
    // With 3 entries, -2 moves to the front and 3 is ignored.
    position = std::max(position, 0);
    int current = index();
    if (position >= count || position == current) return;
    menu_->removeEntryAt(current);
    menu_->insertEntryAt(position, this);
    menu_->placeItem(this);
}

void MsMenuEntry::setMenu(MsMenu *menu)
{
    leaveMenu();
    if (!menu) return;
    menu->addEntry(this);
    showItem();
}

unsigned MsMenuEntry::nextCommandId()
{
    return commandIdCounter;
}

void MsMenuEntry::showItem()
{
    if (menu_) menu_->placeItem(this);
}

}  // namespace pim
