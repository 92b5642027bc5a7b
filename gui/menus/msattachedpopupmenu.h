#pragma once

// The pop-up menu of one owner element (a browser tree, a list browser or a drawing area): made
// for its owner, it becomes the owner's menu, shown on a right click there, until either goes. The owner keeps
// the menu in its own slot (popUpMenu, setPopUpMenu) and tells it with forgetOwner when it goes
// first; a second menu made for the same owner takes the slot over and the first stays,
// unlinked. Menu is the derived class, the type of the owner's slot.

#include "gui/menus/mspopupmenu.h"

namespace pim {

template <class Owner, class Menu> class MsAttachedPopUpMenu : public MsPopUpMenu {
public:
    MsAttachedPopUpMenu(Owner *owner, const String &name) : MsPopUpMenu(name), owner_(owner)
    {
        if (!owner_) return;
        if (Menu *previous = owner_->popUpMenu()) previous->forgetOwner();
        owner_->setPopUpMenu(static_cast<Menu *>(this));
    }
    ~MsAttachedPopUpMenu() override
    {
        if (owner_ && owner_->popUpMenu() == static_cast<Menu *>(this)) owner_->setPopUpMenu(nullptr);
    }

    Owner *owner() const { return owner_; }
    // The owner is going.
    void forgetOwner() { owner_ = nullptr; }

private:
    Owner *owner_;
};

}  // namespace pim
