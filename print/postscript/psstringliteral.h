#pragma once

// A PostScript string literal of Latin-1 bytes: parentheses and backslashes escaped, bytes that
// are not printable ASCII as three octal digits, and no line of the document longer than the
// conventions allow (the literal goes on after a backslash-newline, which adds nothing to it).
// No line it continues on starts with "%".

#include <cstddef>
#include <string>
#include <string_view>

namespace pim {

// Appends the literal, "(" to ")", to out; column is where on its line it starts.
void appendStringLiteral(std::string &out, std::string_view latin1, std::size_t column, std::size_t maxLine);

}  // namespace pim
