/*
 * Runs a reuse pass over the rows: beginReuse marks and indexes them, reuseRow claims or creates
 * one, endReuse deletes the unclaimed. Each claim moves currentRow_ on, so calls must follow the
 * order of the texts.
 */
#include "diagram/components/nodes/reusematrix.h"

#include "diagram/components/nodes/reusecell.h"
#include "diagram/components/nodes/reuserow.h"

namespace pim {

void ReuseMatrix::beginReuse()
{
    staleRows_.clear();
    for (FIRow *row = firstRow(); row; row = row->next()) {
        if (auto *reusable = rttiCast<ReuseRow>(row)) {
            reusable->setStale(1);
            staleRows_.add(reusable);
        }
    }
    currentRow_ = nullptr;
}

ReuseRow *ReuseMatrix::reuseRow(const String &type, const String &name, const String &itemType)
{
    if (ReuseRow *reusable = staleRows_.find(type, name, itemType)) {
        // No longer stale, the row is passed over by later lookups; a repeated name gets another
        // row.
        reusable->setStale(0);
        reusable->moveAfter(currentRow_);
        currentRow_ = reusable;
        return reusable;
    }
    currentRow_ = newRow(type, currentRow_);
    return currentRow_;
}

void ReuseMatrix::endReuse()
{
    for (FIRow *row = firstRow(); row;) {
        // Read before the row may be deleted.
        FIRow *next = row->next();
        if (auto *reusable = rttiCast<ReuseRow>(row)) {
            if (reusable->stale())
                delete reusable;
            else
                reusable->endReuse();
        }
        row = next;
    }
    currentRow_ = nullptr;
    staleRows_.clear();
}

}  // namespace pim
