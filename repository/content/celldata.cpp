/*
 * Writes and reads a cell, its properties and its items in one fixed order that both coders must
 * share; a stream already failed is left untouched.
 */
#include "repository/content/celldata.h"

#include "orb/wire/memrecstream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const CellData &data)
{
    if (stream.ok()) stream << data.cell << data.properties << data.items;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, CellData &data)
{
    if (!stream.ORB_istream::ok()) return stream;
    stream >> data.cell;
    stream >> data.properties;
    stream >> data.items;
    return stream;
}

}  // namespace pim
