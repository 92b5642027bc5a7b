/*
 * Converts colours to and from text, compares and hashes them; an empty name marks a colour held
 * as components.
 */
#include "graphics/attributes/color.h"

#include <cstdio>

namespace pim {

Color::Color(const char *text) : name(text)
{
    if (text[0] == '#') {
        // Components missing from the text keep their 0: "#10#20" leaves blue at 0.
        std::sscanf(text, "#%d#%d#%d", &red, &green, &blue);
        name = String();
    }
}

String Color::asString() const
{
    if (isNamed()) return name;
    // Three 32-bit ints of up to 11 characters, three "#" and the terminator need 37 of these 40
    // bytes.
    char text[3 * 12 + 4];
    std::snprintf(text, sizeof text, "#%d#%d#%d", red, green, blue);
    return String(text);
}

bool Color::operator==(const Color &other) const
{
    if (!isNamed()) return red == other.red && green == other.green && blue == other.blue;
    return name == other.name;
}

std::uint32_t Color::hash() const
{
    if (isNamed()) return name.hash();
    auto r = std::uint32_t(red);
    auto g = std::uint32_t(green);
    auto b = std::uint32_t(blue);
    return r ^ ((r << 24) | (g << 16) | (b << 8)) ^ g ^ b;
}

}  // namespace pim
