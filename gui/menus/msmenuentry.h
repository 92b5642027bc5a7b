#pragma once

// One entry of a menu: a separator or a menu button. Every entry has a command id, drawn from a
// process-wide counter that starts at 25000 and never hands an id out twice, and one item (a
// QAction) that the entry owns and that its menu's host shows at the entry's position.

#include "foundation/containers/indexedlist.h"
#include "gui/kernel/msguielement.h"

#include <QPointer>

#include <QAction>

namespace pim {

class MsMenu;

class MsMenuEntry : public MsGuiElement {
    // The place in the menu's entries, written by that list.
    long menuSlot_ = 0;

public:
    using Entries = IndexedList<MsMenuEntry, &MsMenuEntry::menuSlot_>;

    // Appended to the menu's entries; the concrete classes add the item to the host.
    MsMenuEntry(MsMenu *menu, const String &name);
    // Takes the item out of the host and leaves the menu; the item goes by deleteLater.
    ~MsMenuEntry() override;

    void *castTo(const std::type_info &type) override;

    unsigned commandId() const { return commandId_; }
    bool sensitive() const { return sensitive_; }
    virtual void setSensitive(bool sensitive) { sensitive_ = sensitive; }
    MsMenu *menu() const { return menu_; }
    QAction *item() const { return item_; }

    // Position in the menu's entries; -1 when it has no menu.
    int index() const;
    // Moves the entry and its item; a position at or beyond the count is ignored, a negative
    // one counts as 0.
    void setIndex(int position);
    // Leaves the previous menu and joins the new one at its end, the item with it.
    void setMenu(MsMenu *menu);
    // The menu's side of the link; called by MsMenu only.
    void attachTo(MsMenu *menu) { menu_ = menu; }

    // The id the next entry will take.
    static unsigned nextCommandId();

protected:
    // The concrete class's item, placed at the end of the host.
    void showItem();

private:
    void leaveMenu();

    unsigned commandId_;
    bool sensitive_ = true;
    MsMenu *menu_ = nullptr;
    QPointer<QAction> item_;
};

}  // namespace pim
