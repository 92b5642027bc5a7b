#pragma once

// A message box with a caption and a text: a modal QMessageBox on a display; without one
// (offscreen, batch runs) the caption and text go to the standard error stream, so that scripts
// never wait for a click nobody can give.

#include "foundation/text/string.h"

namespace pim {

class MessageBox {
public:
    enum Icon { INFORMATION, WARNING, ERROR_ICON, QUESTION };

    static void show(const String &caption, const String &text, Icon icon);
    // Whether boxes can be shown to a user.
    static bool hasDisplay();
};

}  // namespace pim
