/*
 * Steps over a bracketed guard byte by byte; a further "[" inside does not nest, so "[a[1]]" ends
 * at the first "]".
 */
#include "diagram/components/knowledge/syntax/condtoken.h"

namespace pim {

int CondToken::scan(const String &text, unsigned &pos)
{
    if (charAt(text, pos) != '[') return -1;
    ++pos;
    for (unsigned char c = charAt(text, pos); c != 0 && c != ']'; c = charAt(text, pos)) ++pos;
    if (charAt(text, pos) == ']') ++pos;
    return 0;
}

}  // namespace pim
