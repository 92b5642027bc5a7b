/*
 * Compares the keyword with the text byte by byte after "{", keeping apart whether the token
 * matched and whether the keyword was complete.
 */
#include "diagram/components/knowledge/syntax/labconstraint.h"

namespace pim {

int LabConstraint::scan(const String &text, unsigned &pos)
{
    if (charAt(text, pos) != '{') return -1;
    ++pos;
    skipWhiteSpace(text, pos);
    unsigned spelt = 0;
    while (spelt < keyword_.length() && charAt(text, pos) != 0 && text.text()[pos] == keyword_.text()[spelt]) {
        ++pos;
        ++spelt;
    }
    // With the keyword "abstract", "{abs}" stops after "abs": matched_ becomes 0 and the "}" stays
    // unread, yet the scan succeeds.
    matched_ = spelt == keyword_.length() ? 1 : 0;
    if (matched_) {
        skipWhiteSpace(text, pos);
        if (charAt(text, pos) == '}') ++pos;
    }
    return 0;
}

}  // namespace pim
