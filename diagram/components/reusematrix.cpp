/*
 * Rebuilds the rows in passes, searching the row list afresh for each entry. A row is claimed by
 * clearing its stale mark and moving it behind currentRow_, so the rows end up in the order of the
 * reuseRow calls; endReuse then deletes those still stale.
 */
#include "diagram/components/reusematrix.h"

#include "diagram/components/reusecell.h"
#include "diagram/components/reuserow.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"

namespace pim {

bool ReuseMatrix::isKnownAs(FIComponent *component, const String &name, const String &itemType)
{
    // A row without labels can't be claimed, so a pass ends by deleting it.
    if (component->labels().isEmpty()) return false;
    for (const FICompItemRef *itemRef : component->labels().first()->itemRefs())
        if (itemRef->initialType() == itemType && itemRef->name() == name) return true;
    return false;
}

void ReuseMatrix::beginReuse()
{
    for (FIRow *row : rows())
        if (auto *reusable = rttiCast<ReuseRow>(row)) reusable->setStale(1);
    currentRow_ = nullptr;
}

ReuseRow *ReuseMatrix::reuseRow(const String &type, const String &name, const String &itemType)
{
    for (FIRow *row = firstRow(); row; row = row->next()) {
        auto *reusable = rttiCast<ReuseRow>(row);
        // Skipping rows already claimed lets two entries of the same name get two different rows.
        if (!reusable || !reusable->stale() || reusable->type() != type) continue;
        if (!isKnownAs(reusable, name, itemType)) continue;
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
        // The successor is read first because the row may be deleted below.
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
}

}  // namespace pim
