#pragma once

// The underlined pair of text styles of the collaboration and sequence areas (instance and
// object names): they follow the area's colours and normal font, always underlined.

#include "graphics/attributes/fontcolor.h"

namespace pim {

struct UnderlinedStyles {
    // Copies of the area's normal pair, underlined.
    UnderlinedStyles(const FontColor &normal, const FontColor &normalSelected)
        : text(normal), selectedText(normalSelected)
    {
        text.font.underline = 1;
        selectedText.font.underline = 1;
    }

    // The selected style keeps the selection colour.
    void setForeground(const Color &color) { text.foreground = color; }
    void setBackground(const Color &color) { text.background = selectedText.background = color; }
    void setSelectionColor(const Color &color) { selectedText.foreground = color; }
    void setFont(const FontSpec &font)
    {
        text.font = selectedText.font = font;
        text.font.underline = selectedText.font.underline = 1;
    }

    FontColor text;
    FontColor selectedText;
};

}  // namespace pim
