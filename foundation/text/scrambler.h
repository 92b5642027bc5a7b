#pragma once

// Hides a short text (a password) from casual reading and makes it safe to pass as a word:
// a running-key substitution over the printable characters, behind a time-dependent offset,
// encoded with the identifier-word encoding. It is no cryptographic protection.
//
// The key is taken from the configuration (Q5_scramble_text, Q5_scramble_number); whoever
// unscrambles a text must use the same values.

#include "foundation/text/string.h"

namespace pim {

// The empty text stays empty; at most 1023 characters are taken. An unusable key raises
// 10301 and gives the empty text.
String scramble(const String &text);
// The inverse of scramble. A text that scramble did not make raises 10302 and gives the empty
// text.
String unscramble(const String &text);

}  // namespace pim
