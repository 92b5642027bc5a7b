#pragma once

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

enum FontStyle { FontNormal = 0, FontBold = 1, FontItalics = 2, FontBoldItalics = 3 };

// A font as family, style, size (character height in world units) and underline flag. Its text
// form joins them with hyphens ("Courier New-normal-16-0"); the empty text is the default font.
class FontSpec {
public:
    FontSpec() = default;
    FontSpec(const String &family, int style, int size, int underline)
        : family(family), style(style), size(size), underline(underline)
    {}
    // Every field after the family is optional. A family with a hyphen cannot be written in this
    // form: the text is cut at its first hyphen.
    explicit FontSpec(const String &text);

    bool isBold() const { return style == FontBold || style == FontBoldItalics; }
    bool isItalic() const { return style == FontItalics || style == FontBoldItalics; }

    String asString() const;
    // "normal", "bold", "italics", "bold_italics"; anything else reads as normal.
    static const char *styleName(int style);
    static int styleOfName(std::string_view name);

    bool operator==(const FontSpec &other) const
    {
        return style == other.style && size == other.size && family == other.family && underline == other.underline;
    }
    bool operator!=(const FontSpec &other) const { return !(*this == other); }
    std::uint32_t hash() const
    {
        return family.hash() ^ std::uint32_t(style) ^ (std::uint32_t(size) << 2) ^ (std::uint32_t(underline) << 3);
    }

    String family;
    int style = FontNormal;
    int size = 0;
    int underline = 0;
};

}  // namespace pim
