#pragma once

// Drags a group of components with the mouse: the selection (from the press point, or from its
// centre for the area's move operation), or one node, connector, connected node or vertex. Each
// motion moves the group on the grid; a release ends the move as the undo command; the right
// button or escape puts everything back and leaves nothing. The record, taken before the group
// gathers (which may already place connected nodes), gives back everything: what moved by the
// offset, a group begun off the grid included, and what the drag put elsewhere than shifted (a
// connected node taken back into its host, an end clipped to its node again). No step of its
// own.
//
// Virtual operations: those of EditorCommand.

#include "diagram/editor/commands/groups/compgroup.h"
#include "diagram/editor/editorcommand.h"

#include <memory>

namespace pim {

struct CommandStart;

class MoveGroup : public EditorCommand {
public:
    // The selection, its centre under the pointer from the first motion.
    explicit MoveGroup(EditorArea *area);
    // The selection grabbed at the point.
    MoveGroup(EditorArea *area, const FPoint &point);
    MoveGroup(EditorArea *area, const FPoint &point, EGraphNode *node);
    MoveGroup(EditorArea *area, const FPoint &point, EditorConnector *connector);
    MoveGroup(EditorArea *area, const FPoint &point, EditorCoNode *coNode);
    // The vertex grabbed at itself.
    MoveGroup(EditorArea *area, EditorSegment *segment);

    // The maker of the area's table: the start's component (any of the kinds above) or the
    // selection, from the start's point when it has one.
    static std::unique_ptr<EditorCommand> make(const CommandStart &start);

    int handleEvent(GraphicEvent &event) override;

    CompGroup &group() { return group_; }

private:
    CompGroup group_;
};

// The far corner of the area's drawing, which no dragged group may cross.
FPoint drawingLimit(const EditorArea *area);
// How a group drag answers an event other than a motion: a left or middle release keeps it
// (the area marked modified), the right button or escape takes it back and drops it.
int endOfGroupDrag(EditorCommand &command, GraphicEvent &event);

}  // namespace pim
