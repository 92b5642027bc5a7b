/*
 * Converts window geometry between text, inner and outer rectangles by plain arithmetic, with no
 * state kept. parse and format use the same field order, and outer and inner undo each other when
 * given the same metrics.
 */
#include "gui/kernel/windowgeometry.h"

#include <cstdio>

namespace pim {

namespace {

// Far beyond any screen, and small enough that adding the frame cannot overflow.
constexpr long largestCoordinate = 1L << 24;

}  // namespace

bool WindowGeometry::parse(const char *text, WindowRect &rect)
{
    long width = 0, height = 0, x = 0, y = 0;
    // The plus signs are literal and each number may carry its own sign, so "800x600+-5+20" gives
    // x = -5. On failure rect is left untouched.
    if (std::sscanf(text, "%ldx%ld+%ld+%ld", &width, &height, &x, &y) != 4) return false;
    for (long value : {width, height, x, y})
        if (value > largestCoordinate || value < -largestCoordinate) return false;
    rect = {int(x), int(y), int(width), int(height)};
    return true;
}

String WindowGeometry::format(const WindowRect &rect)
{
    // Four ints of at most 11 characters, three separators and the final NUL need 48 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "%dx%d+%d+%d", rect.width, rect.height, rect.x, rect.y);
    return String(text);
}

WindowRect WindowGeometry::outer(const WindowRect &inner, const FrameMetrics &metrics)
{
    // With border 1, frame 3 and caption 20, side is 4, so 300x200 at (100, 100) becomes 308x228
    // at (96, 76).
    int side = metrics.border + metrics.frame;
    return {inner.x - side, inner.y - side - metrics.caption, inner.width + 2 * side,
            inner.height + 2 * side + metrics.caption};
}

WindowRect WindowGeometry::inner(const WindowRect &outer, const FrameMetrics &metrics)
{
    int side = metrics.border + metrics.frame;
    return {outer.x + side, outer.y + side + metrics.caption, outer.width - 2 * side,
            outer.height - 2 * side - metrics.caption};
}

WindowRect WindowGeometry::initialSize(const Parts &parts, const FrameMetrics &metrics)
{
    // Only the size is computed; x and y stay 0.
    WindowRect size;
    size.width = 2 * metrics.border + 2 * metrics.frame + parts.clientWidth + 2 * parts.horMargin;
    size.height = parts.toolBarHeight + parts.messageAreaHeight + metrics.caption + metrics.menu + 2 * metrics.frame +
                  2 * metrics.border + parts.clientHeight + 2 * parts.verMargin;
    return size;
}

}  // namespace pim
