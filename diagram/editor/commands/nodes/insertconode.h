#pragma once

// Places a connected node of the current tool's type on the component under the pointer: a
// node, a connected node, a connector (on its segment under the pointer, the connector standing
// for it in the rules) or the node or connected node the pointer is inside. The node is made at
// the press with its centre at the pointer, follows the pointer while the button is held and is
// done at the release. Only its origin is held to the drawing.
//
// created lists, each once, the connected nodes this command showed: the one it made, then
// those the host gained by showing it (a region splits its super state). They belong to the
// command while it is undone. Steps beside the record: hiding them, last first, and showing them
// again, taking in what their host gained.

#include "diagram/editor/editorcommand.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class EditorCoNode;
class EditorComponent;

class InsertCoNode : public EditorCommand {
public:
    explicit InsertCoNode(EditorArea *area) : EditorCommand(area) {}

    int handleEvent(GraphicEvent &event) override;

    const VtList<EditorCoNode> &created() const { return created_; }

private:
    void undo() override;
    void redo() override;
    // The node joins the created ones, each once.
    void addCreated(EditorCoNode *node);
    int press(const FPoint &at);
    // Where the node goes and what stands for it in the rules; false without a host.
    bool findHost(const FPoint &at, EditorComponent *&host, EditorComponent *&reference) const;
    // The node's origin that puts its centre at the point, on the grid.
    FPoint originFor(EditorCoNode *node, const FPoint &at) const;
    void place(EditorCoNode *node, const FPoint &origin);

    VtList<EditorCoNode> created_;
};

}  // namespace pim
