#pragma once

// A cell of a row rebuilt from texts (ReuseRow): stale between a pass's begin and end until the
// pass reuses it.

#include "diagram/image/matrix/ficell.h"

namespace pim {

class ReuseCell : public FICell {
public:
    // A new cell of the row right after `after` (none: the row's first cell).
    ReuseCell(FIRow *row, const String &type, FICell *after);
    // The image of a stored cell.
    ReuseCell(FIFileInfo *image, const Cell &cell, int copy);

    void *castTo(const std::type_info &type) override;

    void setStale(int stale) { stale_ = stale; }
    int stale() const { return stale_; }

private:
    int stale_ = 0;
};

}  // namespace pim
