#pragma once

// A matrix image whose rows and cells are rebuilt from texts in passes, keeping every row and
// cell whose kind and name are still in the text, so that they keep their repository identity
// and properties; rows and cells end up in the order of the texts:
//
//     matrix.beginReuse();
//     ReuseRow *row = matrix.reuseRow("attribute", "count", "de");   // the old one, or a new one
//     ReuseCell *cell = row->reuseCell("parameter", "a", "de");
//     matrix.endReuse();                                              // the rest are deleted
//
// A row or cell is known by the item reference of its first label: the item type and the name
// without white space.
//
// Slots: FIMatrix's 0 to 25, then 26 newRow (type, after), 27 newCell (row, type, after).

#include "diagram/components/nodes/reuseindex.h"
#include "diagram/components/nodes/reuserow.h"
#include "diagram/image/matrix/fimatrix.h"

namespace pim {

class ReuseMatrix : public FIMatrix {
public:
    using FIMatrix::newCell;
    using FIMatrix::newRow;

    // A new row of the type right after `after` (none: at the front).
    virtual ReuseRow *newRow(const String &type, ReuseRow *after) = 0;
    // A new cell of the row right after `after` (none: the row's first cell).
    virtual ReuseCell *newCell(ReuseRow *row, const String &type, ReuseCell *after) = 0;

    // Every row and cell becomes stale; the pass starts at the front.
    void beginReuse();
    // The first stale row of the type known by the name, moved right after the pass's current
    // row (none: to the front); else a new row there. It becomes the current row.
    ReuseRow *reuseRow(const String &type, const String &name, const String &itemType);
    // Deletes every row and cell the pass did not reuse.
    void endReuse();

    ReuseRow *currentRow() const { return currentRow_; }

private:
    ReuseRow *currentRow_ = nullptr;  // not owned
    ReuseIndex<ReuseRow> staleRows_;
};

}  // namespace pim
