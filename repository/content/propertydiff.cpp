/*
 * Puts a property difference on the wire and reads it back in the same field order; a stream that
 * has already failed is left alone.
 */
#include "repository/content/propertydiff.h"

#include "orb/wire/memrecstream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const PropertyDiff &diff)
{
    if (stream.ok()) stream << diff.firstValue << diff.secondValue << diff.propertyName;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, PropertyDiff &diff)
{
    if (!stream.ORB_istream::ok()) return stream;
    stream >> diff.firstValue;
    stream >> diff.secondValue;
    stream >> diff.propertyName;
    return stream;
}

}  // namespace pim
