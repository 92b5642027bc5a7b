/*
 * Swaps a node's box and recomputes its outline, erasing first while the old outline still exists.
 */
#include "graphics/objects/grcalculateobj.h"

namespace pim {

int GrCalculateObj::replaceBox(const FRectangle &rectangle)
{
    if (rectangle == box) return 1;
    erase();
    box = rectangle;
    noteBoxChange();
    refreshSelection();
    calculate();
    return invalidate();
}

}  // namespace pim
