#pragma once

// The main window's geometry apart from any window: the text form "%dx%d+%d+%d" (width,
// height, x, y; a negative height asks for a maximised window), the outer frame around the
// widget, and the first size of a window from its parts.

#include "foundation/text/string.h"

namespace pim {

struct FrameMetrics {
    int border, frame, caption, menu;
};

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect &) const = default;
};

class WindowGeometry {
public:
    // True only when all four numbers were read, none of them beyond 2^24 either way.
    static bool parse(const char *text, WindowRect &rect);
    static String format(const WindowRect &rect);

    // The frame around a widget whose area starts below the caption.
    static WindowRect outer(const WindowRect &inner, const FrameMetrics &metrics);
    static WindowRect inner(const WindowRect &outer, const FrameMetrics &metrics);

    // The outer size of a main window from its client's natural size and margins and the
    // heights of its bars (0 for a missing one); the menu height counts also without a menu.
    struct Parts {
        int clientWidth = 0, clientHeight = 0, horMargin = 0, verMargin = 0;
        int toolBarHeight = 0, messageAreaHeight = 0;
    };
    static WindowRect initialSize(const Parts &parts, const FrameMetrics &metrics);
};

}  // namespace pim
