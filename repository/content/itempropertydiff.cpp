/*
 * Both directions keep one field order, the work item and then its records, and do nothing on a
 * stream that has already failed.
 */
#include "repository/content/itempropertydiff.h"

#include "orb/wire/memrecstream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const ItemPropertyDiff &diff)
{
    if (stream.ok()) stream << diff.workItem << diff.diffs;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, ItemPropertyDiff &diff)
{
    if (!stream.ORB_istream::ok()) return stream;
    stream >> diff.workItem;
    stream >> diff.diffs;
    return stream;
}

}  // namespace pim
