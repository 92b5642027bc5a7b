/*
 * Splits at blanks through SpecString and takes the enclosing double quotes off a field.
 */
#include "customize/modules/textline.h"

namespace pim {

TextLine::TextLine(const String &text) : SpecString(text, ' ', '"') {}

String TextLine::field(int index) const
{
    const String text = SpecString::field(index);
    const unsigned length = text.length();
    // The length test keeps a lone quote, which is both first and last character, from giving a
    // length of -1.
    if (length >= 2 && text[0] == '"' && text[length - 1] == '"') return String(text.text() + 1, int(length) - 2);
    return text;
}

std::vector<String> TextLine::nonEmptyFields() const
{
    std::vector<String> fields;
    for (int index = 0; index < fieldCount(); ++index) {
        String next = field(index);
        if (!next.isEmpty()) fields.push_back(next);
    }
    return fields;
}

}  // namespace pim
