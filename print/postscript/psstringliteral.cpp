#include "print/postscript/psstringliteral.h"

namespace pim {

namespace {

// In the C locale's sense, whatever the program's locale is.
bool isPrintableByte(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

// The longest escape, and the closing parenthesis with the rest of its line, must still fit.
constexpr std::size_t reserve = 40;

}  // namespace

void appendStringLiteral(std::string &out, std::string_view latin1, std::size_t column, std::size_t maxLine)
{
    const std::size_t room = maxLine > reserve ? maxLine - reserve : 1;
    std::size_t lineStart = out.size() - column;
    out += '(';
    for (char c : latin1) {
        if (out.size() - lineStart >= room) {
            out += "\\\n";
            lineStart = out.size();
        }
        const auto byte = static_cast<unsigned char>(c);
        // A line that starts with "%" is a comment to whatever reads the document's structure
        // ("%%EOF", "%%Page:"), whatever string it continues.
        const bool startsComment = c == '%' && out.size() == lineStart;
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (!isPrintableByte(byte) || startsComment) {
            const char octal[] = {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
            out.append(octal, sizeof octal);
        } else {
            out += c;
        }
    }
    out += ')';
}

}  // namespace pim
