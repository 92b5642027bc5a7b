#pragma once

// What the main window needs of a command reached by id from menus, the tool bar, pop-up menus
// and accelerators: every way of choosing it ends in activate.

#include "foundation/text/string.h"

#include <QKeySequence>

class QAction;

namespace pim {

class MsCommandTarget {
public:
    virtual ~MsCommandTarget() = default;

    virtual void activate() = 0;
    // The text shown in the message area while the command's menu item is selected.
    virtual String hintText() const { return String(); }
    // The text of tool tips and pop-up menus.
    virtual String popUpLabel() const { return String(); }
    // Whether the command may be chosen now; an accelerator of a disabled command does nothing.
    virtual bool isCommandEnabled() const { return true; }
    // The keyboard accelerator; empty when the command has none.
    virtual QKeySequence shortcutKeys() const { return QKeySequence(); }
    // Brings a menu item of the command (text, enabled state, check mark) in step with the
    // command before its menu opens.
    virtual void updateMenuItem(QAction *item) const {}
};

}  // namespace pim
