#pragma once

// How label texts are read byte by byte, the same for the syntax checks and the label tokens:
// white space is the blank, tab, line feed, vertical tab, form feed and carriage return, and no
// byte from 128 up, whatever locale the process runs in (Qt sets one from the environment, in
// which 0xA0 or 0x85 may be spaces).

#include "foundation/containers/bitset.h"

#include <algorithm>
#include <string_view>

namespace pim {

constexpr bool isLabelBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether a text has nothing but white space: what labels take for a text that names nothing.
inline bool isBlankLabelText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return isLabelBlank(static_cast<unsigned char>(c)); });
}

// Whether the byte's bit is set in a set of 256 bits, without a call per byte.
inline bool hasByte(const BitSet &set, unsigned char c)
{
    return (set.byte(c >> 3) >> (c & 7)) & 1u;
}

}  // namespace pim
