#pragma once

// The texts the toolkit shows, from its message file; numbers are entries of module 204.

#include "foundation/string.h"

namespace pim {

class GuiTexts {
public:
    enum Entry {
        NO_MAIN_WINDOW = 1, EXITING_CAPTION = 2, ERROR_CAPTION = 3,
        UNCONVERTIBLE_KEY = 100,
    };

    static String text(int entry);
};

}  // namespace pim
