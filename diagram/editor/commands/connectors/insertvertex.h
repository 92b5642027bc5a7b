#pragma once

// Adds a bend point where the vertex tool presses on a connector: the segment under the pointer
// is split there, the new vertex follows the pointer on the grid until the release, which ends
// the command as the undo command. The attachments of the split segment that lie beyond the new
// vertex go to the new segment. Undo hides the new segment and puts the connector's attachments
// back as they were before; redo shows it and puts them as they were after. Destroyed undone,
// the command deletes the segment.
//
// Virtual operations: those of EditorCommand.

#include "diagram/editor/commands/connsegmdetails.h"
#include "diagram/editor/editorcommand.h"

#include <memory>

namespace pim {

class EditorConnector;
class EditorSegment;

class InsertVertex : public EditorCommand {
public:
    explicit InsertVertex(EditorArea *area);
    ~InsertVertex() override;

    // The first event inserts the vertex on the hit connector (1 without one under it).
    int handleEvent(GraphicEvent &event) override;
    void undo() override;
    void redo() override;

    EditorSegment *segment() const { return segment_; }

private:
    int insertAt(GraphicEvent &event);

    std::unique_ptr<ConnSegmDetails> before_;
    std::unique_ptr<ConnSegmDetails> after_;
    EditorSegment *segment_ = nullptr;  // owned while undone
};

}  // namespace pim
