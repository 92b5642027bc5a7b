#pragma once

// A text of blank-separated fields with the double quote as quote character, as the module
// properties list names and types: field() gives a quoted field without its quotes.
//
//     TextLine("base \"two words\" x").field(1)   // two words

#include "foundation/text/specstring.h"

namespace pim {

class TextLine : public SpecString {
public:
    explicit TextLine(const String &text);

    String field(int index) const;
    // Every non-empty field, unquoted.
    std::vector<String> nonEmptyFields() const;
};

}  // namespace pim
