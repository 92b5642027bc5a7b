/*
 * Translates between enumeration values and names by scanning the row table in order; names must
 * match in case, and a miss leaves valueOf's output untouched.
 */
#include "repository/model/enumerationnames.h"

#include <cstring>

namespace pim {

const char *EnumerationNames::nameOf(int value) const
{
    for (int i = 0; i < count_; ++i)
        if (rows_[i].value == value) return rows_[i].name;
    return nullptr;
}

int EnumerationNames::valueOf(const char *name, int &value) const
{
    for (int i = 0; i < count_; ++i)
        if (std::strcmp(rows_[i].name, name) == 0) {
            value = rows_[i].value;
            return 0;
        }
    return -1;
}

}  // namespace pim
