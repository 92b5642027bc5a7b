/*
 * Rounds a point to the area's grid step by the rule graph nodes use.
 */
#include "diagram/editor/commands/editorcommand.h"

#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/editorarea.h"

namespace pim {

FPoint EditorCommand::snapToGrid(const FPoint &point) const
{
    return EGraphNode::roundToGrid(point, area_->gridDelta());
}

}  // namespace pim
