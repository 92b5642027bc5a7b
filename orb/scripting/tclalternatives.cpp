/*
 * Scans the table from its start for an exact name or a value, ending at the null name.
 */
#include "orb/scripting/tclalternatives.h"

#include <cstring>

namespace pim {

int TclAlternatives::value(const char *name) const
{
    for (const TclAlternative *row = table_; row->name; ++row)
        if (std::strcmp(row->name, name) == 0) return row->value;
    // A row whose own value is -1 would look like this.
    return -1;
}

const char *TclAlternatives::name(int value) const
{
    for (const TclAlternative *row = table_; row->name; ++row)
        if (row->value == value) return row->name;
    return nullptr;
}

}  // namespace pim
