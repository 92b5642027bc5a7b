/*
 * Codes a selection as two strings and a number, in the same order both ways; on a failed stream
 * nothing is transferred.
 */
#include "repository/content/rowitemselection.h"

#include "orb/wire/memrecstream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const RowItemSelection &selection)
{
    if (stream.ok()) stream << selection.text1 << selection.text2 << selection.number;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, RowItemSelection &selection)
{
    if (stream.ORB_istream::ok()) stream >> selection.text1 >> selection.text2 >> selection.number;
    return stream;
}

}  // namespace pim
