#pragma once

#include "graphics/attributes/color.h"

#include <cstdint>

namespace pim {

// How areas are filled. The window device fills with the colour alone; the style is kept for the
// devices that use it.
class Brush {
public:
    Brush() = default;
    Brush(int style, const Color &color) : style(style), color(color) {}

    bool operator==(const Brush &other) const { return style == other.style && color == other.color; }
    bool operator!=(const Brush &other) const { return !(*this == other); }
    std::uint32_t hash() const { return color.hash() ^ std::uint32_t(style); }

    int style = 0;
    Color color;
};

}  // namespace pim
