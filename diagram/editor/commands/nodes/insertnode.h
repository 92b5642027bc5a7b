#pragma once

// Places a node of the current tool's type: made at the press with its centre at the pointer
// and its reference point on the grid, it follows the pointer while the button is held (only
// to places where it lies strictly inside the drawing) and is done at the release. A press
// where the node would not fit into the drawing makes nothing.
//
// The node belongs to the diagram while it is shown and to the command while it is undone, so
// that an undone insertion never reaches a save. Steps beside the record: the node made is
// hidden and shown again.

#include "diagram/editor/editorcommand.h"

namespace pim {

class EGraphNode;

class InsertNode : public EditorCommand {
public:
    explicit InsertNode(EditorArea *area) : EditorCommand(area) {}

    int handleEvent(GraphicEvent &event) override;

    EGraphNode *node() const { return node_; }

private:
    void undo() override;
    void redo() override;
    int press(const FPoint &at);
    // The node's origin that puts its centre at the point, on the grid.
    FPoint originFor(EGraphNode *node, const FPoint &at) const;

    EGraphNode *node_ = nullptr;  // the collection's while shown
};

}  // namespace pim
