/*
 * Ties an editor command to its area: the record taken for undo, points snapped to the area's
 * grid, and the hit label forgotten before a command is taken back.
 */
#include "diagram/editor/editorcommand.h"

#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/editor/editorarea.h"
#include "foundation/messages/messenger.h"

namespace pim {

// An unrecorded command, or one without an area, gives UndoCommand a null collection.
EditorCommand::EditorCommand(EditorArea *area, Recording recording)
    : UndoCommand(area && recording == recorded ? area->collection() : nullptr), area_(area)
{}

// Needs an area, though the constructor accepts null.
FPoint EditorCommand::snapToGrid(const FPoint &point) const
{
    return EGraphNode::roundToGrid(point, area_->gridDelta());
}

void EditorCommand::beforeTakingBack()
{
    area_->forgetHitLabel();
}

int componentKind(const EditorComponent *component)
{
    return component && component->fact() ? component->fact()->kind : NONE;
}

void tellUser(int number)
{
    Messenger::report(Messenger::message(number));
}

}  // namespace pim
