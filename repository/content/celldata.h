#pragma once

// What a matrix's row data holds of one stored cell: the cell, its property values and its
// items. The server fills it; the client only hands it on.
//
// On the wire: Cell cell, the sequence of PropertyValue properties, the sequence of Item items.

#include "orb/calls/orb_sequence.h"
#include "repository/content/cell.h"
#include "repository/content/item.h"
#include "repository/model/propertyvalue.h"

namespace pim {

class MemRecStream;
class ORB_ostream;

class CellData {
public:
    Cell cell;
    ORB_Sequence<PropertyValue> properties;
    ORB_Sequence<Item> items;
};

// The coders follow ItemDelta's rules.
ORB_ostream &operator<<(ORB_ostream &stream, const CellData &data);
MemRecStream &operator>>(MemRecStream &stream, CellData &data);

}  // namespace pim
