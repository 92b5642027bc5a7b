#pragma once

// A check item that belongs to a radio group: choosing it makes it the group's current button
// and unchecks the one before. Its menu item shows the round radio mark.

#include "gui/menus/msmenucheckbutton.h"

namespace pim {

class MsMenuArbiter;

class MsMenuRadioButton : public MsMenuCheckButton {
public:
    MsMenuRadioButton(MsMenu *menu, const String &name, MsMenuArbiter *group);
    // Leaves the group.
    ~MsMenuRadioButton() override;

    void *castTo(const std::type_info &type) override;

    // Tells the group the button was chosen.
    void stateChanged() override;
    // A state of 1 also makes the button its group's current one; 0 on the current one leaves
    // the group without a current button.
    void setState(int state) override;

    MsMenuArbiter *group() const { return group_; }
    // Leaves the previous group and joins the new one at its end.
    void setGroup(MsMenuArbiter *group);
    // The group's side of the link; called by MsMenuArbiter only.
    void attachTo(MsMenuArbiter *group) { group_ = group; }

private:
    MsMenuArbiter *group_ = nullptr;
};

}  // namespace pim
