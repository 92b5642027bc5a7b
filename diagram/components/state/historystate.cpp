/*
 * Measures the drawing before moving the node onto its own position, so moveTo sees the new size.
 */
#include "diagram/components/state/historystate.h"

#include "graphics/objects/grnode.h"

namespace pim {

void *HistoryState::castTo(const std::type_info &type)
{
    return castToSelfOr<HistoryState, EdNodeNode>(this, type);
}

void HistoryState::relayout()
{
    drawing()->layout();
    moveTo(position());
}

}  // namespace pim
