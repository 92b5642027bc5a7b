/*
 * Does for the cells of one row what the matrix does for its rows. Marking the row stale starts
 * the pass by indexing its cells, reuseCell claims or creates them in text order, and endReuse
 * deletes those left over.
 */
#include "diagram/components/nodes/reuserow.h"

#include "diagram/components/nodes/reusecell.h"
#include "diagram/components/nodes/reusematrix.h"

namespace pim {

ReuseRow::ReuseRow(ReuseMatrix *matrix, const String &type, FIRow *after) : FIRow(matrix, type, after) {}

ReuseRow::ReuseRow(FIFileInfo *image, const Row &row, int copy) : FIRow(image, row, copy) {}

void *ReuseRow::castTo(const std::type_info &type)
{
    return castToSelfOr<ReuseRow, FIRow>(this, type);
}

void ReuseRow::setStale(int stale)
{
    stale_ = stale;
    if (!stale) return;  // a reused row's cells wait for the pass over them
    currentCell_ = nullptr;
    staleCells_.clear();
    for (FICell *cell = firstCell(); cell; cell = cell->next()) {
        // Cells of other classes are neither marked nor indexed, and endReuse leaves them in
        // place.
        if (auto *reusable = rttiCast<ReuseCell>(cell)) {
            reusable->setStale(1);
            staleCells_.add(reusable);
        }
    }
}

ReuseCell *ReuseRow::reuseCell(const String &type, const String &name, const String &itemType)
{
    if (ReuseCell *reusable = staleCells_.find(type, name, itemType)) {
        reusable->setStale(0);
        reusable->moveAfter(currentCell_);
        currentCell_ = reusable;
        return reusable;
    }
    // New cells come from the matrix; in a matrix of another class the result is null and the
    // current cell stays.
    auto *owner = dynamic_cast<ReuseMatrix *>(matrix());
    if (!owner) return nullptr;
    currentCell_ = owner->newCell(this, type, currentCell_);
    return currentCell_;
}

void ReuseRow::endReuse()
{
    for (FICell *cell = firstCell(); cell;) {
        FICell *next = cell->next();
        auto *reusable = rttiCast<ReuseCell>(cell);
        if (reusable && reusable->stale()) delete reusable;
        cell = next;
    }
    currentCell_ = nullptr;
    // The index holds bare pointers, some of them to cells just deleted.
    staleCells_.clear();
}

}  // namespace pim
