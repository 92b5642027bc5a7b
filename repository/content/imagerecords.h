#pragma once

// The records that a diagram's save, a matrix's row data and the item property differences
// carry. The records, their stream forms and the stubs that send them belong to the diagram
// images and property information, which call them; this library only names them. A save
// sends its records as record lists, which refer to them.

#include "orb/calls/orb_recordlist.h"

namespace pim {

class FINode;
class FIConnector;
class FIConnectedNode;
class FISegment;
class FILabel;
class FICompItemRef;
class FIProperty;
class FIRow;
class FICell;
class RowItemSelection;
class RowData;
class ItemPropertyDiff;

}  // namespace pim
