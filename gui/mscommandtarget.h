#pragma once

// What the main window needs of a command reached by id from menus, the tool bar, pop-up menus
// and accelerators: every way of choosing it ends in activate.

#include "foundation/string.h"

namespace pim {

class MsCommandTarget {
public:
    virtual ~MsCommandTarget() = default;

    virtual void activate() = 0;
    // The text shown in the message area while the command's menu item is selected.
    virtual String hintText() const { return String(); }
    // The text of tool tips and pop-up menus.
    virtual String popUpLabel() const { return String(); }
    // The keyboard accelerator: modifier bits (MenuAccelerator::Modifier) and a virtual-key
    // code; false when the command has none.
    virtual bool accelerator(int &modifiers, int &virtualKey) const { return false; }
};

}  // namespace pim
