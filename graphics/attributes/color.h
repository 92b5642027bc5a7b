#pragma once

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

// A colour given either by its name (the name is not empty) or by its three components. The text
// form is the name, or "#r#g#b" in decimal; the window device resolves names to real colours.
class Color {
public:
    Color() = default;
    Color(int red, int green, int blue) : red(red), green(green), blue(blue) {}
    // A text beginning "#" gives the components; any other text becomes the name, and the
    // components stay 0.
    explicit Color(const char *text);
    explicit Color(const String &text) : Color(text.text()) {}

    bool isNamed() const { return !name.isEmpty(); }
    String asString() const;

    // Only this colour's kind decides: an unnamed colour compares components, a named one names,
    // so the operation is not symmetric between a named and an unnamed colour.
    bool operator==(const Color &other) const;
    bool operator!=(const Color &other) const { return !(*this == other); }
    std::uint32_t hash() const;

    String name;
    int red = 0;
    int green = 0;
    int blue = 0;
};

}  // namespace pim
