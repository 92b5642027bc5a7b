#pragma once

// Resizes a node or a connected node by one of its eight selection handles. While the button is
// held a ghost rectangle shows the new box; at the release the node takes it and the command
// becomes the undo command. The record gives back the node's box and the ends of the connectors
// at it: no step of its own. A resize cannot be cancelled: forceEnd refuses.
//
// Handles: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right, 4 left middle, 5 right
// middle, 6 top middle, 7 bottom middle.
//
// How the ghost follows the pointer depends on the node's resize mode and placement:
//
//     mode 2 or 3, placement 0 (centre)      around the centre; mode 3 keeps the ratio
//     mode 2 or 3, placement 1 (top left)    the edges opposite the handle stay
//     mode 4, placement 2                    only the width changes
//     mode 5, placement 3                    only the height changes
//
// Left and top edges follow the grid, right and bottom edges the pointer exactly (a centred
// resize follows the pointer on both sides); no motion makes the box narrower or lower than
// twice the node's minimum, one more except around the centre. A connected node on a graph
// node stays within the limits its host gives it (EditorCoNode::ownerBox, and its own
// resizeBox); a node that carries connected nodes keeps covering their extentBox, except those
// laid out inside it and those without an extent. A motion that would break a limit leaves the
// ghost as it was.

#include "diagram/editor/editorcommand.h"
#include "graphics/geometry/frectangle.h"

#include <memory>

namespace pim {

class EGraphNode;
class GrRectangle;
struct CommandStart;

class ResizeObject : public EditorCommand {
public:
    // The ghost is shown on the node.
    ResizeObject(EditorArea *area, EGraphNode *node);
    // The ghost goes if the resize never ended.
    ~ResizeObject() override;

    // The maker of the area's table: null without a graph node to resize.
    static std::unique_ptr<EditorCommand> make(const CommandStart &start);

    // The press picks the handle, motions reshape the ghost, the release applies it (2);
    // everything else keeps the command running.
    int handleEvent(GraphicEvent &event) override;

    // The ghost's box while the resize runs; the empty box after it.
    FRectangle ghostBox() const;

private:
    // Left, top, right and bottom edges.
    struct Edges {
        float left;
        float top;
        float right;
        float bottom;
    };

    void takeLimits();
    void reshape(const FPoint &pointer);
    // Only the width (0) or only the height (1) changes.
    void resizeAlongOneAxis(int vertical, const FPoint &snapped, const FPoint &pointer);
    void resizeAnchored(const FPoint &snapped, const FPoint &pointer);
    void resizeCentred(const FPoint &pointer, int keepRatio);
    // Whether the box meets the host's edges (with insideHost) and the enclosure limits (with
    // insideHost or hasEnclosed); values less than 1 apart count as meeting.
    bool withinLimits(const Edges &edges) const;
    void setGhost(const Edges &edges);
    int finish();

    int handle_ = -1;
    float minWidth_;
    float minHeight_;
    int insideHost_ = 0;
    int hasEnclosed_ = 0;
    float hostLeft_ = 0, maxLeft_ = 0, minRight_ = 0, hostRight_ = 0;
    float hostTop_ = 0, maxTop_ = 0, minBottom_ = 0, hostBottom_ = 0;
    EGraphNode *node_;  // not owned
    std::unique_ptr<GrRectangle> ghost_;
};

}  // namespace pim
