/*
 * Builds cells through FICell, from a row or a stored record; both kinds start out not stale.
 */
#include "diagram/components/nodes/reusecell.h"

#include "diagram/image/matrix/firow.h"

namespace pim {

// The row supplies the file info, so it must not be null.
ReuseCell::ReuseCell(FIRow *row, const String &type, FICell *after) : FICell(row->fileInfo(), type, row, after) {}

ReuseCell::ReuseCell(FIFileInfo *image, const Cell &cell, int copy) : FICell(image, cell, copy) {}

void *ReuseCell::castTo(const std::type_info &type)
{
    return castToSelfOr<ReuseCell, FICell>(this, type);
}

}  // namespace pim
