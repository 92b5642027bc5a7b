#pragma once

#include "foundation/text/string.h"

namespace pim {

// The text form of a menu entry's keyboard shortcut: optional "Shift+", "Ctrl+", "Alt+" (blanks
// allowed around the words) and a key name: one character, "Backspace", "Delete" or "Del", "Tab",
// "Ins", or "F" and a number.
class MenuAccelerator {
public:
    enum Modifier { Shift = 1, Ctrl = 2, Alt = 4 };

    explicit MenuAccelerator(const String &text);

    // An invalid text leaves modifiers at -1; the other fields then hold whatever was read.
    bool isInvalid() const { return modifiers == -1; }
    String asString() const;
    String keyName() const;

    int modifiers = 0;
    int keyCode = 0;  // a KeyCode: 0, backspace, delete, tab, insert or function key
    int value = 0;  // the upper-case character for code 0, the number of a function key
};

}  // namespace pim
