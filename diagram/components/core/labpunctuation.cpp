/*
 * Matches one byte, compared as unsigned; a zero byte stands for the text's end and fails.
 */
#include "diagram/components/core/labpunctuation.h"

namespace pim {

int LabPunctuation::scan(const String &text, unsigned &pos)
{
    const unsigned char c = charAt(text, pos);
    if (c == 0 || c != static_cast<unsigned char>(character_)) return -1;
    ++pos;
    return 0;
}

}  // namespace pim
