#pragma once

// How label texts are read byte by byte, the same for the syntax checks and the label tokens:
// white space is the blank, tab, line feed, vertical tab, form feed and carriage return, and no
// byte from 128 up, whatever locale the process runs in (Qt sets one from the environment, in
// which 0xA0 or 0x85 may be spaces).

#include "foundation/bitset.h"

#include <cstdint>

namespace pim {

constexpr bool isLabelBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether the byte's bit is set in the bytes of a set of 256 bits.
inline bool hasByte(const std::uint8_t *set, unsigned char c)
{
    return (set[c >> 3] >> (c & 7)) & 1u;
}
inline bool hasByte(const BitSet &set, unsigned char c)
{
    return hasByte(set.data(), c);
}

}  // namespace pim
