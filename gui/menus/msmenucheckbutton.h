#pragma once

// A menu item with an on/off state: choosing it flips the state and calls stateChanged. The
// state is the only truth: the item's check mark and the tool-bar button follow it.

#include "gui/menus/msmenubutton.h"

namespace pim {

class MsMenuCheckButton : public MsMenuButton {
public:
    MsMenuCheckButton(MsMenu *menu, const String &name);

    void *castTo(const std::type_info &type) override;

    void activate() override;
    // Event hook: the user changed the state.
    virtual void stateChanged() {}
    int state() const { return state_; }
    // Also sets the checked look of the command's tool-bar button; no stateChanged.
    virtual void setState(int state);

    void updateMenuItem(QAction *item) const override;

private:
    int state_ = 0;
};

}  // namespace pim
