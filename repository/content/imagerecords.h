#pragma once

// The records that a diagram's save, a matrix's row data and the item property differences
// carry. The records, their stream forms and the stubs that send them belong to the diagram
// images and property information, which call them; this library only names them.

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
