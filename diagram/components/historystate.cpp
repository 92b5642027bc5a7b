/*
 * Lays the drawing out first, then moves the state to the position it already reports.
 */
#include "diagram/components/historystate.h"

#include "graphics/grnode.h"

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
