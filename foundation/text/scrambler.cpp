/*
 * Shifts printable characters by a repeating key made from two configuration settings, and wraps
 * the result in the identifier encoding. scramble picks a key offset from the clock and writes it
 * as two digits ahead of the shifted text; unscramble reads those digits to start at the same key
 * position. Both build the key anew on each call, so the settings must stay the same between the
 * two.
 */
#include "foundation/text/scrambler.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/identifierencoding.h"
#include "foundation/configuration/q5environment.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace pim {

namespace {

constexpr int ALPHABET = 95;  // the printable characters, from the blank on
constexpr int FIRST = 32;
constexpr unsigned MAX_TEXT = 1023;
constexpr int BUFFER = 1024;

// Carries the last offset into the next call, so that calls within the same second can start at
// different key positions.
int offsetCounter = 0;

bool isPrintable(char c)
{
    return c >= FIRST && c < FIRST + ALPHABET;
}

// Characters outside the alphabet are left as they are in both directions, so that every text
// comes back unchanged.
std::string substitute(const std::string &text, const std::string &key, int offset, int sign)
{
    std::string result(text);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isPrintable(text[i])) continue;
        const int k = key[(size_t(offset) + i) % key.size()] - FIRST;
        const int t = text[i] - FIRST;
        // Adding ALPHABET keeps the left side of % from going negative when decoding. Text A with
        // key character 3 gives 33 + 19 = 52, written as T; decoding takes 52 - 19 = 33, which is
        // A again.
        result[i] = char(FIRST + (t + sign * k + ALPHABET) % ALPHABET);
    }
    return result;
}

std::string encode(const std::string &text, const std::string &key, int offset)
{
    return substitute(text, key, offset, 1);
}

std::string decode(const std::string &text, const std::string &key, int offset)
{
    return substitute(text, key, offset, -1);
}

std::string setting(const char *name)
{
    Q5Var *var = Q5Environment::current()->find(name);
    return var ? std::string(var->value().text()) : std::string();
}

// The base text encoded with the digits of the base number; its length must fit the two
// offset digits.
std::optional<std::string> workingKey()
{
    const std::string text = setting("Q5_scramble_text");
    const std::string number = setting("Q5_scramble_number");
    // Each of the two settings must hold something, because substitute takes a remainder by the
    // key's size. Printable characters keep each key step within 0 to 94.
    bool usable = !text.empty() && text.size() <= 99 && !number.empty();
    for (char c : text) usable = usable && isPrintable(c);
    for (char c : number) usable = usable && std::isdigit(static_cast<unsigned char>(c));
    if (!usable) {
        ExceptionHandler::current()->raise(ERROR, 10301) << "Q5_scramble_text, Q5_scramble_number";
        return std::nullopt;
    }
    return encode(text, number, 0);
}

String notScrambled(const String &text)
{
    ExceptionHandler::current()->raise(ERROR, 10302) << text;
    return String();
}

}  // namespace

String scramble(const String &text)
{
    if (text.isEmpty()) return String();
    const std::optional<std::string> key = workingKey();
    if (!key) return String();
    const int offset = int((std::time(nullptr) + offsetCounter) % long(key->size()));
    offsetCounter = offset;
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02d", offset);
    const std::string plain(text.text(), std::min(text.length(), MAX_TEXT));
    const std::string scrambled = digits + encode(plain, *key, offset);
    return encodeBytes(scrambled.data(), int(scrambled.size()));
}

String unscramble(const String &text)
{
    if (text.isEmpty()) return String();
    char buffer[BUFFER] = {};
    if (decodeBytes(text, buffer, BUFFER - 1) != 0) return notScrambled(text);
    const std::optional<std::string> key = workingKey();
    if (!key) return String();
    // The text is taken up to its first NUL; the buffer starts zeroed and decodeBytes may not fill
    // its last byte, so there is one.
    const std::string decoded(buffer);
    if (decoded.size() < 2 || !std::isdigit(static_cast<unsigned char>(decoded[0])) ||
        !std::isdigit(static_cast<unsigned char>(decoded[1])))
        return notScrambled(text);
    const int offset = (decoded[0] - '0') * 10 + (decoded[1] - '0');
    const std::string plain = decode(decoded.substr(2), *key, offset);
    return String(plain.c_str(), int(plain.size()));
}

}  // namespace pim
