#pragma once

// A row of a matrix whose rows are rebuilt from texts (ReuseMatrix): between a pass's begin and
// end it is stale until the pass reuses it, and it reuses its own cells the same way, so that a
// row or cell keeps its repository identity while its name is still in the text.

#include "diagram/components/nodes/reusecell.h"
#include "diagram/components/nodes/reuseindex.h"
#include "diagram/image/matrix/firow.h"

namespace pim {

class ReuseMatrix;

class ReuseRow : public FIRow {
public:
    // A new row right after `after` (none: the first row).
    ReuseRow(ReuseMatrix *matrix, const String &type, FIRow *after);
    // The image of a stored row.
    ReuseRow(FIFileInfo *image, const Row &row, int copy);

    void *castTo(const std::type_info &type) override;

    // 1 marks the row and every cell stale and forgets the pass's current cell; 0 marks the row
    // used, its cells staying as they are.
    void setStale(int stale);
    // The first stale cell of the type whose first label refers to an item of the item type by
    // that name, moved right after the pass's current cell; else a new cell there. It becomes
    // the current cell.
    ReuseCell *reuseCell(const String &type, const String &name, const String &itemType);
    // Deletes the cells the pass did not reuse.
    void endReuse();

    int stale() const { return stale_; }

private:
    int stale_ = 0;
    ReuseCell *currentCell_ = nullptr;  // not owned
    ReuseIndex<ReuseCell> staleCells_;
};

}  // namespace pim
