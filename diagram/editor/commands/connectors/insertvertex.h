#pragma once

// Adds a bend point where the vertex tool presses on a connector: the segment under the pointer
// is split there, the new vertex follows the pointer on the grid until the release, which ends
// the command as the undo command. The attachments of the split segment that lie beyond the new
// vertex go to the new segment. The record hides the new segment on undo and shows it on redo,
// and gives back the connector's attachments as they were: no step of its own. The segment
// belongs to the command while it is undone.
//
// Virtual operations: those of EditorCommand.

#include "diagram/editor/editorcommand.h"

namespace pim {

class EditorConnector;
class EditorSegment;

class InsertVertex : public EditorCommand {
public:
    explicit InsertVertex(EditorArea *area);

    // The first event inserts the vertex on the hit connector (1 without one under it).
    int handleEvent(GraphicEvent &event) override;

    EditorSegment *segment() const { return segment_; }

private:
    int insertAt(GraphicEvent &event);

    EditorSegment *segment_ = nullptr;  // owned while undone
};

}  // namespace pim
