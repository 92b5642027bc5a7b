/*
 * Steps over digits without computing their value, so a number of any length matches without
 * overflow.
 */
#include "diagram/components/knowledge/syntax/labnumber.h"

namespace pim {

int LabNumber::scan(const String &text, unsigned &pos)
{
    const unsigned first = pos;
    for (unsigned char c = charAt(text, pos); c >= '0' && c <= '9'; c = charAt(text, pos)) ++pos;
    return pos > first ? 0 : -1;
}

}  // namespace pim
