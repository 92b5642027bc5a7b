#pragma once

// Splits a text as a Tcl list without an interpreter: what a customisation file or an
// attribute holds is outside input, so zero bytes, invalid UTF-8 and deep braces are only
// data here, and a text that is no list is a failure value, not an error of the interpreter.

#include <string>
#include <string_view>
#include <vector>

namespace pim {

// False when the text is no Tcl list; else the elements, in order.
bool splitListWords(std::string_view text, std::vector<std::string> &words);

}  // namespace pim
