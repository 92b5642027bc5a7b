#pragma once

// Captions, labels and menu items carry their mnemonic as an "&" before the letter. These are
// the rules every captioned element and menu item shares: reading a caption drops its first
// "&", a new text keeps the old mnemonic letter where it occurs, and a letter is set before its
// first occurrence.

#include "foundation/text/string.h"

namespace pim {

class MnemonicText {
public:
    // The caption without its first "&".
    static String withoutMnemonic(const String &caption);
    // The character after the first "&"; 0 when there is none or it ends the caption.
    static char mnemonicOf(const String &caption);
    // The new text with an "&" before the first occurrence (exact, case included) of the
    // current caption's mnemonic letter; unchanged when there is none or it does not occur.
    static String keepingMnemonic(const String &current, const String &text);
    // The caption without its first "&", then an "&" before the first occurrence of the
    // letter (none for 0 or a letter that does not occur).
    static String withMnemonic(const String &caption, char letter);
    // The text with an "&" before the first occurrence (exact, case included) of the letter;
    // unchanged for 0 or a letter that does not occur. A menu item's label and mnemonic.
    static String markedBefore(const String &text, char letter);
};

}  // namespace pim
