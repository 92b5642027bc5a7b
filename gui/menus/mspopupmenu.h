#pragma once

// A context menu assembled each time it is shown from existing menu buttons, which it does not
// own: each sensitive entry becomes an item (a separator stands between entries of different
// menus), and choosing an item activates its button as its own menu would. The choice arrives
// after popUp has returned, queued, as commandChosen.

#include "foundation/containers/vtlist.h"
#include "gui/kernel/mscomponent.h"

#include <QMenu>
#include <QPointer>

#include <memory>

class QPoint;

namespace pim {

class MsMenuButton;

class MsPopUpMenu : public MsComponent {
public:
    // The id of the first shown item.
    static constexpr unsigned firstCommandId = 28000;

    explicit MsPopUpMenu(const String &name);
    ~MsPopUpMenu() override;

    void *castTo(const std::type_info &type) override;

    const VtList<MsMenuButton> &entries() const { return entries_; }
    void setEntries(const VtList<MsMenuButton> &entries) { entries_ = entries; }
    // Event hook, called before the menu is built: the entries may still change.
    virtual void poppedUp() {}
    // Shows the menu at the screen point; nothing is shown when no entry is sensitive, or when
    // poppedUp deleted the menu.
    void popUp(const QPoint &screenPoint);
    // Activates the n-th sensitive entry for the id 28000 + n; other ids do nothing.
    void commandChosen(unsigned id);
    // The menu last built (for tests).
    QMenu *shownMenu() const { return menu_; }

    // A deleted button leaves the entries of every pop-up menu.
    static void forgetButton(MsMenuButton *button);

private:
    VtList<MsMenuButton> entries_;
    QPointer<QMenu> menu_;
    // Expires with the object: a hook that deleted it is noticed.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pim
