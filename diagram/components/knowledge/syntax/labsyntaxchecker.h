#pragma once

// One compiled label syntax: the words a site allows in labels, given as a maximum length and
// two character sets, one for the first character of a word and one for the others:
//
//     32:[A-Za-z_][A-Za-z0-9_]     identifiers of at most 32 characters
//     0:[][]                       the default: any length (up to the caller's limit), any byte
//
// The length is a decimal number (leading blanks and a sign allowed, 0 for the caller's limit)
// ending at a colon among the first 20 characters. A set is an opening character ("[" by
// convention) and items up to the next unescaped "]": a character, "\" and any character, or
// two of these joined by "-" for the range of byte values between them; "[]" is every byte.
// Texts are bytes: a character of several UTF-8 bytes counts as that many.
//
// Compiling never fails: an invalid specification gives a checker that refuses every word.

#include "foundation/containers/bitset.h"
#include "foundation/text/string.h"

#include <string_view>

namespace pim {

class LabSyntaxChecker {
public:
    // Words may have at most limit - 1 characters when the limit is asked for; the separator
    // characters are never part of a word (they are cleared from both sets).
    LabSyntaxChecker(const String &specification, int limit, const char *separators);

    bool isValid() const { return maxLength_ != 0; }

    // 0 when the character may stand at the index of a word, -1 when not.
    int checkChar(char c, int index, bool limit) const;
    // 0 when the whole text is one allowed word, -1 when not; white space is skipped.
    int checkString(const String &text, bool limit) const;
    // The same for every word of the text, the separator starting a new word.
    int checkMultiString(const String &text, char separator, bool limit) const;

    const BitSet &firstChars() const { return firstChars_; }
    const BitSet &restChars() const { return restChars_; }
    // The effective maximum length; 0 marks an invalid specification.
    int maxLength() const { return maxLength_; }
    // The length as written; -1 for an invalid specification.
    int declaredLength() const { return declaredLength_; }

private:
    bool compile(std::string_view specification, int limit);
    bool readLength(std::string_view digits, int limit);
    void makeInvalid();
    // -1 as a separator: none, so that every byte of the text counts.
    int checkWords(const String &text, int separator, bool limit) const;

    BitSet firstChars_{256};
    BitSet restChars_{256};
    int maxLength_ = 0;
    int declaredLength_ = -1;
};

}  // namespace pim
