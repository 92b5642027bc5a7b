#pragma once

// A radio group of menu radio buttons: at most one member, the current one, is checked. The
// group does not own its members; either may outlive the other.

#include "foundation/rtti.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class MsMenu;
class MsMenuRadioButton;
class String;

class MsMenuArbiter : public virtual RTTI {
public:
    // The menu and the name are not kept.
    MsMenuArbiter(MsMenu *menu, const String &name) {}
    MsMenuArbiter(const MsMenuArbiter &) = delete;
    MsMenuArbiter &operator=(const MsMenuArbiter &) = delete;
    // The members forget the group.
    ~MsMenuArbiter() override;

    void *castTo(const std::type_info &type) override;

    // Position of the checked member in buttons(); -1 when there is none.
    int current() const { return current_; }
    // Checks the member at the position and unchecks the previous one, without
    // currentButtonChanged; -1 unchecks the current one, other positions outside the group
    // change nothing.
    void setCurrent(int position);
    // The user chose the member.
    void buttonChosen(MsMenuRadioButton *button);
    // Event hook: the user chose another (or the same) current button.
    virtual void currentButtonChanged() {}

    const VtList<MsMenuRadioButton> &buttons() const { return buttons_; }
    void addButton(MsMenuRadioButton *button);
    // A member leaves; current follows the checked member.
    void removeButton(MsMenuRadioButton *button);

private:
    int current_ = -1;
    VtList<MsMenuRadioButton> buttons_;
};

}  // namespace pim
