/*
 * Keeps the entry list and the owner's QMenu in the same order. The list is the model and exists
 * without an owner, while placeItem, showItems and hideItems carry it over to the host and do
 * nothing when there is none. Ownership changes run through MenuPopup, which sets and clears
 * owner_.
 */
#include "gui/menus/msmenu.h"

#include "gui/menus/mscascadebutton.h"
#include "gui/menus/msmenubarbutton.h"
#include "gui/menus/msmenuentry.h"

#include <QAction>
#include <QMenu>

#include <vector>

namespace pim {

MsMenu::MsMenu(MsMenuBarButton *owner, const String &name) : MsGuiElement(name)
{
    owner->takeMenu(this);
}

MsMenu::MsMenu(MsCascadeButton *owner, const String &name) : MsGuiElement(name)
{
    owner->takeMenu(this);
}

MsMenu::~MsMenu()
{
    // Out of the list before any is deleted, first to last, as deleteAll did.
    std::vector<MsMenuEntry *> entries(entries_.begin(), entries_.end());
    // Emptied first, so that neither an entry's destructor nor the hideItems call made by
    // releaseMenu meets a deleted entry in the list.
    entries_.clear();
    for (MsMenuEntry *entry : entries) delete entry;
    if (owner_) owner_->releaseMenu();
}

void *MsMenu::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenu, MsGuiElement>(this, type);
}

MsMenuBarButton *MsMenu::menuBarButton() const
{
    // Null when there is no owner or when the owner is a cascade button.
    return dynamic_cast<MsMenuBarButton *>(owner_);
}

MsCascadeButton *MsMenu::cascadeButton() const
{
    return dynamic_cast<MsCascadeButton *>(owner_);
}

QMenu *MsMenu::hostMenu() const
{
    return owner_ ? owner_->popup() : nullptr;
}

void MsMenu::addEntry(MsMenuEntry *entry)
{
    entries_.append(entry);
    entry->attachTo(this);
}

void MsMenu::removeEntry(MsMenuEntry *entry)
{
    entries_.remove(entry);
    entry->attachTo(nullptr);
}

void MsMenu::placeItem(MsMenuEntry *entry)
{
    QMenu *host = hostMenu();
    int position = entries_.indexOf(entry);
    if (!host || position < 0) return;
    // Asking the action is cheap; the host would search all its actions.
    if (entry->item()->associatedObjects().contains(host)) host->removeAction(entry->item());
    // The item goes before its successor's: entry 1 of 3 is inserted before the item of entry 2.
    // The last entry has no successor, and a null makes Qt append.
    QAction *before = position + 1 < entries_.count() ? entries_[position + 1]->item() : nullptr;
    host->insertAction(before, entry->item());
}

void MsMenu::showItems()
{
    // Items are appended in list order, after whatever the host already holds.
    if (QMenu *host = hostMenu())
        for (MsMenuEntry *entry : entries_) host->addAction(entry->item());
}

void MsMenu::hideItems()
{
    // removeAction only takes the actions out of the QMenu and does not delete them, so showItems
    // can add them to another host later.
    if (QMenu *host = hostMenu())
        for (MsMenuEntry *entry : entries_) host->removeAction(entry->item());
}

}  // namespace pim
