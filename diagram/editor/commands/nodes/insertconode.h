#pragma once

// Places a connected node of the current tool's type on the component under the pointer: a
// node, a connected node, a connector (on its segment under the pointer, the connector standing
// for it in the rules) or the node or connected node the pointer is inside. The node is made at
// the press with its centre at the pointer, follows the pointer while the button is held and is
// done at the release. Only its origin is held to the drawing.
//
// created lists, each once, the connected nodes this command showed: the one it made, then
// those the host gained by showing it (a region splits its super state). A command destroyed
// undone deletes exactly these.

#include "diagram/editor/editorcommand.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class EditorCoNode;
class EditorComponent;

class InsertCoNode : public EditorCommand {
public:
    explicit InsertCoNode(EditorArea *area) : EditorCommand(area) {}
    ~InsertCoNode() override;

    int handleEvent(GraphicEvent &event) override;
    // Hides the created nodes, last first.
    void undo() override;
    // Shows them, then takes in what their host gained.
    void redo() override;

    const VtList<EditorCoNode> &created() const { return created_; }

private:
    int press(const FPoint &at);
    // Where the node goes and what stands for it in the rules; false without a host.
    bool findHost(const FPoint &at, EditorComponent *&host, EditorComponent *&reference) const;
    // The node's origin that puts its centre at the point, on the grid.
    FPoint originFor(EditorCoNode *node, const FPoint &at) const;
    void place(EditorCoNode *node, const FPoint &origin);

    VtList<EditorCoNode> created_;
};

}  // namespace pim
