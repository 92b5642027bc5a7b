// Writes arbitrary input, taken as UTF-8 text, as a PostScript string literal, and reads the
// literal back as an interpreter would: it must give the text's Latin-1 bytes exactly, on lines
// no longer than the conventions allow.
#include "print/postscript/latin1text.h"
#include "print/postscript/psstringliteral.h"

#include <cstdint>
#include <string>

using namespace pim;

namespace {

constexpr std::size_t maxLine = 255;

// The bytes of a literal from "(" to ")", by the language's escapes (only those the writer may
// use: \\ \( \) \ddd and backslash-newline); false for anything else.
bool readLiteral(const std::string &literal, std::string &bytes)
{
    if (literal.size() < 2 || literal.front() != '(' || literal.back() != ')') return false;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        const char c = literal[i];
        if (c == '(' || c == ')') return false;  // unescaped: the writer never leaves one
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i + 1 >= literal.size()) return false;
        const char next = literal[i];
        if (next == '\n') continue;
        if (next == '\\' || next == '(' || next == ')') {
            bytes += next;
            continue;
        }
        if (i + 3 >= literal.size() || next < '0' || next > '3') return false;
        int value = 0;
        for (int digit = 0; digit < 3; ++digit, ++i) {
            if (literal[i] < '0' || literal[i] > '7') return false;
            value = value * 8 + (literal[i] - '0');
        }
        --i;
        bytes += char(value);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::string latin1;
    appendLatin1(text, latin1);
    std::string literal;
    appendStringLiteral(literal, latin1, 20, maxLine);
    std::string read;
    if (!readLiteral(literal, read) || read != latin1) __builtin_trap();
    std::size_t line = 20;
    for (char c : literal) {
        line = c == '\n' ? 0 : line + 1;
        if (line > maxLine) __builtin_trap();
    }
    return 0;
}
