#pragma once

// The ordered entries shown in a menu-bar button's drop-down or a cascade button's sub-menu.
// The menu owns its entries; their items live in the owner's popup (the host menu), in the
// order of the entries. A menu without owner keeps its entries and shows them nowhere.

#include "gui/kernel/msguielement.h"
#include "gui/menus/msmenuentry.h"

class QMenu;

namespace pim {

class MenuPopup;
class MsCascadeButton;
class MsMenuBarButton;

class MsMenu : public MsGuiElement {
public:
    // The owner takes the new, still empty menu.
    MsMenu(MsMenuBarButton *owner, const String &name);
    MsMenu(MsCascadeButton *owner, const String &name);
    // Deletes the entries from the first to the last, then leaves the owner.
    ~MsMenu() override;

    void *castTo(const std::type_info &type) override;

    MsMenuBarButton *menuBarButton() const;
    MsCascadeButton *cascadeButton() const;
    MenuPopup *owner() const { return owner_; }
    // The QMenu that shows the items; null without owner.
    QMenu *hostMenu() const;

    bool pinnable() const { return pinnable_; }
    void setPinnable(bool pinnable) { pinnable_ = pinnable; }

    const MsMenuEntry::Entries &entries() const { return entries_; }
    // List operations only; the entry's own operations keep its item in step.
    void addEntry(MsMenuEntry *entry);
    void removeEntry(MsMenuEntry *entry);
    void insertEntryAt(int position, MsMenuEntry *entry) { entries_.insertAt(position, entry); }
    void removeEntryAt(int position) { entries_.removeAt(position); }

    // Puts the entry's item into the host at the entry's position.
    void placeItem(MsMenuEntry *entry);
    // Adds every entry's item to the host, or takes every one out of it.
    void showItems();
    void hideItems();

    // Called by the owner only.
    void setOwner(MenuPopup *owner) { owner_ = owner; }
    void forgetOwner() { owner_ = nullptr; }

private:
    MenuPopup *owner_ = nullptr;
    bool pinnable_ = false;
    MsMenuEntry::Entries entries_;
};

}  // namespace pim
