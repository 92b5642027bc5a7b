#pragma once

// The text of a menu item: "&" marks the mnemonic before its first occurrence in the label.

#include "foundation/string.h"

#include <string>
#include <string_view>

namespace pim {

class MenuText {
public:
    // The label with "&" inserted before the first occurrence of the mnemonic (exact,
    // case-sensitive); unchanged when the mnemonic is 0 or does not occur.
    static String withMnemonic(const String &label, char mnemonic)
    {
        if (label.isEmpty() || mnemonic == 0) return label;
        int position = label.index(mnemonic, 0);
        if (position < 0) return label;
        std::string_view text = label.view();
        return concatenate(text.substr(0, position), "&" + std::string(text.substr(position)));
    }
};

}  // namespace pim
