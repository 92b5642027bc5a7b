#pragma once

#include "graphics/attributes/color.h"

#include <cstdint>

namespace pim {

// How lines and outlines are drawn. Width is in world units; 0 draws one device pixel per zoom
// unit on the window device.
class Pen {
public:
    Pen() = default;
    Pen(int style, int width, const Color &color) : style(style), width(width), color(color) {}

    bool isSolid() const { return style == 0; }

    bool operator==(const Pen &other) const
    {
        return width == other.width && style == other.style && color == other.color;
    }
    bool operator!=(const Pen &other) const { return !(*this == other); }
    std::uint32_t hash() const { return color.hash() ^ std::uint32_t(width * 2) ^ std::uint32_t(style); }

    int style = 0;  // 0 solid, anything else dashed
    int width = 0;
    Color color;
};

}  // namespace pim
