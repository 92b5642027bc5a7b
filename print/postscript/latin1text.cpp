/*
 * Converts UTF-8 to Latin-1 one sequence at a time. appendLatin1 copies ASCII bytes as they are
 * and hands every other lead byte to sequenceAt, whose length tells how far to move on and whose
 * code point decides between one output byte and the question mark.
 */
#include "print/postscript/latin1text.h"

namespace pim {

namespace {

constexpr char unmapped = '?';

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence starting at the lead byte (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0 when it is not one; its code point in code.
std::size_t sequenceAt(std::string_view text, std::size_t at, unsigned long &code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned long minimum = 0;
    // C0 and C1 could only start overlong forms, and F5 upwards only code points past U+10FFFF, so
    // they end in the last branch with 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 0xC0 | 0x29 = 0xE9.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

bool isAscii(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

void appendLatin1(std::string_view utf8, std::string &out)
{
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            out += char(lead);
            ++at;
            continue;
        }
        unsigned long code = 0;
        const std::size_t length = sequenceAt(utf8, at, code);
        if (length == 0) {
            out += unmapped;
            // Skips the bad byte alone, so a valid character right after it is still read.
            ++at;
            continue;
        }
        out += code <= 0xFF ? char(code) : unmapped;
        at += length;
    }
}

}  // namespace pim
