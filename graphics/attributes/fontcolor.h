#pragma once

#include "graphics/attributes/color.h"
#include "graphics/attributes/fontspec.h"

#include <cstdint>

namespace pim {

// The display attributes of a text: its font, its colour and the colour behind it.
class FontColor {
public:
    FontColor() = default;
    FontColor(const FontSpec &font, const Color &foreground, const Color &background)
        : font(font), foreground(foreground), background(background)
    {}

    bool operator==(const FontColor &other) const
    {
        return font == other.font && foreground == other.foreground && background == other.background;
    }
    bool operator!=(const FontColor &other) const { return !(*this == other); }
    std::uint32_t hash() const { return foreground.hash() ^ font.hash() ^ background.hash(); }

    FontSpec font;
    Color foreground;
    Color background;
};

}  // namespace pim
