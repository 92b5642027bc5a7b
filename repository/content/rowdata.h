#pragma once

// What "loadRowData" answers of one stored matrix row: the row, its property values, its items
// and its cells with their data. The server fills it; the client only hands it on.
//
// On the wire: Row row, the sequences of PropertyValue properties, of Item items and of CellData
// cells.

#include "repository/content/celldata.h"
#include "repository/content/row.h"

namespace pim {

class RowData {
public:
    Row row;
    ORB_Sequence<PropertyValue> properties;
    ORB_Sequence<Item> items;
    ORB_Sequence<CellData> cells;
};

// The coders follow ItemDelta's rules.
ORB_ostream &operator<<(ORB_ostream &stream, const RowData &data);
MemRecStream &operator>>(MemRecStream &stream, RowData &data);

}  // namespace pim
