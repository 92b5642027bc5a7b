#include "foundation/text/identifierencoding.h"

#include <array>
#include <climits>
#include <string>

namespace pim {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.";
constexpr int escape = 63;  // ".", which starts a two-part length form

constexpr std::array<signed char, 256> makeReverseTable()
{
    std::array<signed char, 256> table{};
    for (auto &value : table) value = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return table;
}

// Indexed by the whole byte: characters outside the alphabet, also those with the high bit
// set, have no value.
constexpr std::array<signed char, 256> reverseTable = makeReverseTable();

int symbolValue(char c)
{
    return reverseTable[static_cast<unsigned char>(c)];
}

// Canonical forms of any int nest at most six escapes deep; the limit keeps a hostile text
// of escapes from recursing without end.
constexpr int maxEscapeDepth = 8;

const char *decodeLengthAt(const char *text, int &n, int depth)
{
    int value = symbolValue(*text);
    if (value < 0) return nullptr;
    if (value < escape) {
        n = value;
        return text + 1;
    }
    if (depth >= maxEscapeDepth) return nullptr;
    int high = 0;
    int low = 0;
    const char *rest = decodeLengthAt(text + 1, high, depth + 1);
    if (!rest || !(rest = decodeLengthAt(rest, low, depth + 1))) return nullptr;
    if (high > (INT_MAX - low) / 63) return nullptr;
    n = high * 63 + low;
    return rest;
}

}  // namespace

char *encodeLength(int n, char *out)
{
    if (n < escape) {
        *out++ = alphabet[n < 0 ? 0 : n];
        return out;
    }
    *out++ = alphabet[escape];
    out = encodeLength(n / 63, out);
    return encodeLength(n % 63, out);
}

const char *decodeLength(const char *text, int &n)
{
    return decodeLengthAt(text, n, 0);
}

String encodeBytes(const char *data, int length)
{
    char lengthForm[16];
    char *end = encodeLength(length < 0 ? 0 : length, lengthForm);
    std::string text(lengthForm, end);
    for (int i = 0; i < length; i += 3) {
        unsigned char group[3] = {0, 0, 0};
        for (int j = 0; j < 3 && i + j < length; ++j) group[j] = static_cast<unsigned char>(data[i + j]);
        text += alphabet[group[0] >> 2];
        text += alphabet[((group[0] << 4) & 63) | (group[1] >> 4)];
        text += alphabet[((group[1] << 2) & 63) | (group[2] >> 6)];
        text += alphabet[group[2] & 63];
    }
    return String(text);
}

// Symbols outside the alphabet are refused also among the data symbols: an encoder never
// writes them, so such a text is damaged.
int decodeBytes(const String &text, char *buffer, int size)
{
    int length = 0;
    const char *symbols = decodeLength(text.text(), length);
    if (!symbols) return -1;
    std::size_t available = text.length() - static_cast<std::size_t>(symbols - text.text());
    std::size_t groups = (static_cast<std::size_t>(length) + 2) / 3;
    if (available < groups * 4 || length > size) return -1;
    for (std::size_t i = 0; i < groups * 4; ++i)
        if (symbolValue(symbols[i]) < 0) return -1;
    for (int produced = 0; produced < length; produced += 3, symbols += 4) {
        int s0 = symbolValue(symbols[0]), s1 = symbolValue(symbols[1]);
        int s2 = symbolValue(symbols[2]), s3 = symbolValue(symbols[3]);
        int remaining = length - produced;
        buffer[produced] = static_cast<char>(((s0 << 2) | (s1 >> 4)) & 0xFF);
        if (remaining > 1) buffer[produced + 1] = static_cast<char>(((s1 << 4) | (s2 >> 2)) & 0xFF);
        if (remaining > 2) buffer[produced + 2] = static_cast<char>(((s2 << 6) | s3) & 0xFF);
    }
    return 0;
}

}  // namespace pim
