/*
 * Writes and reads the two identities in one fixed order, item before reference, leaving a stream
 * that is not ok untouched.
 */
#include "diagram/image/itemdelta.h"

#include "orb/wire/memrecstream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const ItemDelta &delta)
{
    if (stream.ok()) stream << delta.itemId << delta.itemRefId;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, ItemDelta &delta)
{
    if (stream.ORB_istream::ok()) stream >> delta.itemId >> delta.itemRefId;
    return stream;
}

}  // namespace pim
