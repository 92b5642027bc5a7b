/*
 * Prints a Range: start 3 and length 5 give 3:5.
 */
#include "foundation/text/range.h"

#include <ostream>

namespace pim {

std::ostream &operator<<(std::ostream &os, const Range &range)
{
    return os << range.start << ':' << range.length;
}

}  // namespace pim
