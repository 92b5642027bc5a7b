#include "foundation/text/programtext.h"

#include <algorithm>
#include <cstdint>

namespace pim {

namespace {

using Byte = unsigned char;

// Where the two forms differ: the program's NUL (C0 80) and surrogates (ED A0 to ED BF) one way,
// a NUL and the lead bytes of four-byte sequences (F0 and above) the other. Texts without them,
// nearly all, are the same in both and are copied as they are.
bool differsInProgramForm(char byte)
{
    return Byte(byte) == 0xC0 || Byte(byte) == 0xED;
}

bool differsInStandardForm(char byte)
{
    return byte == 0 || Byte(byte) >= 0xF0;
}

bool isContinuation(Byte byte)
{
    return (byte & 0xC0) == 0x80;
}

// The surrogate of three bytes at the start of the text between low and high (inclusive), or 0.
std::uint32_t surrogateAt(std::string_view text, std::uint32_t low, std::uint32_t high)
{
    if (text.size() < 3 || Byte(text[0]) != 0xED || !isContinuation(Byte(text[1])) || !isContinuation(Byte(text[2])))
        return 0;
    const std::uint32_t unit = 0xD000 | (std::uint32_t(Byte(text[1]) & 0x3F) << 6) | (Byte(text[2]) & 0x3F);
    return unit >= low && unit <= high ? unit : 0;
}

// The character of a four-byte sequence at the start of the text, or 0.
std::uint32_t fourByteCharacterAt(std::string_view text)
{
    if (text.size() < 4 ||
        !std::all_of(text.begin() + 1, text.begin() + 4, [](char c) { return isContinuation(Byte(c)); }))
        return 0;
    const std::uint32_t character = (std::uint32_t(Byte(text[0]) & 0x07) << 18) |
                                    (std::uint32_t(Byte(text[1]) & 0x3F) << 12) |
                                    (std::uint32_t(Byte(text[2]) & 0x3F) << 6) | (Byte(text[3]) & 0x3F);
    return character >= 0x10000 && character <= 0x10FFFF ? character : 0;
}

// The length of the one-, two- or three-byte character at the start of the text, or 0 when it
// starts no such character.
std::size_t shortCharacterLength(std::string_view text)
{
    const Byte lead = Byte(text[0]);
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead < 0xE0 && text.size() >= 2 && isContinuation(Byte(text[1]))) return 2;
    if (lead >= 0xE0 && lead < 0xF0 && text.size() >= 3 && isContinuation(Byte(text[1])) &&
        isContinuation(Byte(text[2])))
        return 3;
    return 0;
}

void appendUtf8(std::string &out, std::uint32_t character)
{
    if (character < 0x800) {
        out += char(0xC0 | (character >> 6));
        out += char(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += char(0xE0 | (character >> 12));
        out += char(0x80 | ((character >> 6) & 0x3F));
        out += char(0x80 | (character & 0x3F));
    } else {
        out += char(0xF0 | (character >> 18));
        out += char(0x80 | ((character >> 12) & 0x3F));
        out += char(0x80 | ((character >> 6) & 0x3F));
        out += char(0x80 | (character & 0x3F));
    }
}

// Whether every byte of the text lies in a character of one to three bytes: then, without a byte
// that differs, the text is the same in both forms.
bool allShortCharacters(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = shortCharacterLength(text.substr(at));
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace

std::string standardUtf8OfProgramText(std::string_view text)
{
    if (std::none_of(text.begin(), text.end(), differsInProgramForm)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.size() >= 2 && Byte(rest[0]) == 0xC0 && Byte(rest[1]) == 0x80) {
            out += '\0';
            at += 2;
        } else if (const std::uint32_t high = surrogateAt(rest, 0xD800, 0xDBFF);
                   high && surrogateAt(rest.substr(3), 0xDC00, 0xDFFF)) {
            const std::uint32_t low = surrogateAt(rest.substr(3), 0xDC00, 0xDFFF);
            appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
            at += 6;
        } else if (const std::size_t length = shortCharacterLength(rest)) {
            out += rest.substr(0, length);
            at += length;
        } else {
            appendUtf8(out, Byte(rest[0]));  // a byte of no character stands for the character of its value
            ++at;
        }
    }
    return out;
}

String programTextOfStandardUtf8(std::string_view bytes)
{
    // A byte that starts no character (a stray continuation byte, a lead byte cut short) takes
    // the long way, which gives it the character of its value.
    if (std::none_of(bytes.begin(), bytes.end(), differsInStandardForm) && allShortCharacters(bytes))
        return String(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view rest = bytes.substr(at);
        if (rest[0] == 0) {
            out += "\xC0\x80";
            ++at;
        } else if (const std::size_t length = shortCharacterLength(rest)) {
            out += rest.substr(0, length);
            at += length;
        } else if (const std::uint32_t character = fourByteCharacterAt(rest)) {
            const std::uint32_t offset = character - 0x10000;
            appendUtf8(out, 0xD800 + (offset >> 10));
            appendUtf8(out, 0xDC00 + (offset & 0x3FF));
            at += 4;
        } else {
            appendUtf8(out, Byte(rest[0]));
            ++at;
        }
    }
    return String(std::string_view(out));
}

String wholeCharactersOfProgramText(std::string_view text)
{
    if (std::none_of(text.begin(), text.end(), [](char byte) { return Byte(byte) == 0xED; })) return String(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (surrogateAt(rest, 0xD800, 0xDBFF) && surrogateAt(rest.substr(3), 0xDC00, 0xDFFF)) {
            out += rest.substr(0, 6);
            at += 6;
        } else if (surrogateAt(rest, 0xD800, 0xDFFF)) {
            for (std::size_t i = 0; i < 3; ++i) appendUtf8(out, Byte(rest[i]));
            at += 3;
        } else {
            out += rest[0];
            ++at;
        }
    }
    return String(std::string_view(out));
}

}  // namespace pim
