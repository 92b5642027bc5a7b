#pragma once

#include "foundation/text/string.h"

#include <cstring>

namespace pim {

// The order of two strings of a list by their bytes (strcmp's, whatever the locale), in the form
// VtList<String>::sort takes.
inline int byteOrder(String **a, String **b)
{
    return std::strcmp((*a)->text(), (*b)->text());
}

}  // namespace pim
