/*
 * Writes a matrix row and its three sequences and reads them back in the same order; neither
 * direction starts on a stream that has failed.
 */
#include "repository/content/rowdata.h"

#include "orb/wire/memrecstream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const RowData &data)
{
    if (stream.ok()) stream << data.row << data.properties << data.items << data.cells;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, RowData &data)
{
    if (!stream.ORB_istream::ok()) return stream;
    stream >> data.row;
    stream >> data.properties;
    stream >> data.items;
    stream >> data.cells;
    return stream;
}

}  // namespace pim
