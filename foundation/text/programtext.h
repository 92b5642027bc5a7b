#pragma once

// The program's texts are kept in the form the scripts give them: UTF-8 in which a NUL is the two
// bytes C0 80 and a character outside the Basic Multilingual Plane is two surrogates of three
// bytes each. Qt, the window system, the clipboard and other programs take standard UTF-8. Every
// text that crosses goes through this one pair, so that a diagram label and a window title of the
// same bytes show the same characters, and what a script writes reads back unchanged.

#include "foundation/text/string.h"

#include <string>
#include <string_view>

namespace pim {

// Standard UTF-8 of a text in the program's form, and back, as the interpreter converts: a byte
// that starts no character stands for the character of its value. Texts in which the two forms
// cannot differ are copied as they are.
std::string standardUtf8OfProgramText(std::string_view text);
String programTextOfStandardUtf8(std::string_view bytes);
// The text in the program's form with each surrogate that is not half of a pair taken as the
// bytes of no character it is in both forms: each byte becomes the character of its value. What
// the interpreter lets through, a label must not keep: its text would hold a broken character.
String wholeCharactersOfProgramText(std::string_view text);

}  // namespace pim
