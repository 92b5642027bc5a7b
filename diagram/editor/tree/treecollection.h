#pragma once

// The picture of a version tree: the grid's cell size, the size the drawing has grown to, and
// the style every figure of the tree is drawn with. It makes the figures (a box and the arrow
// from its parent for each node, the curved merge arrows) but owns none of them: boxes and
// parent arrows belong to their nodes, merge arrows to the area. The tree area owns one; a
// print-out of the tree builds another with a style of its own.
//
// The grid: a cell's corners are multiples of the cell size, a box fills its cell. The drawing
// only grows, up to maxExtent on each axis: a tree wider than that stacks its last columns.

#include "diagram/editor/tree/treestyle.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/lines/grvbarrow.h"
#include "graphics/objects/lines/grvbmarrow.h"
#include "graphics/objects/shapes/grvbnode.h"

#include <memory>

namespace pim {

class TreeCollection : public GrPicture {
public:
    static constexpr int initialCellSize = 100;
    // World positions up to here are exact in the figures' floating-point coordinates.
    static constexpr int maxExtent = 1 << 24;

    // An empty picture on no device; the style outlives it.
    explicit TreeCollection(const TreeStyle *style) : style_(style) {}

    const TreeStyle &style() const { return *style_; }

    int nodeWidth() const { return nodeWidth_; }
    int nodeHeight() const { return nodeHeight_; }
    void setNodeWidth(int width) { nodeWidth_ = width; }
    void setNodeHeight(int height) { nodeHeight_ = height; }

    int width() const { return width_; }
    int height() const { return height_; }
    // A wider (higher) drawing tells the device its new size, the scrollable size of an area.
    void growWidth(int width);
    void growHeight(int height);
    // Back to 0 x 0; the device is not told.
    void resetSize();

    struct NodeFigures {
        std::unique_ptr<GrVbNode> box;
        std::unique_ptr<GrVbArrow> arrow;  // null for a root
    };
    // The box of a node in the cell at (x, y), shown at once without damage, and with a parent
    // (parentX not -1) the arrow from the lower middle of the parent's box to the upper middle of
    // this one, drawn whenever its part of the picture is.
    NodeFigures buildNodeFigure(int x, int y, int parentX, int parentY);
    // The merge arrow between the boxes in the cells at the two corners, from the side of the
    // first that faces the second (0.8 of a cell across when the first stands further left,
    // else 0.2) to the opposite side of the second, half-way down; shown.
    std::unique_ptr<GrVbMArrow> buildMergeArrowFigure(const FPoint &from, const FPoint &to);

    // Moves figures made by another picture into this one and points them at its style: a box
    // with the outline of its state, an arrow with the outline pen and the arrow-head brush.
    void adopt(GrVbNode &box, int state);
    void adopt(GrVbArrow &arrow);
    // Paints the figure over in its picture's background and has the picture repaint the place,
    // so what lay beneath shows again; nothing for a figure whose picture has gone.
    static void eraseFigure(GrObject &figure);

private:
    const TreeStyle *style_;
    int nodeWidth_ = initialCellSize;
    int nodeHeight_ = initialCellSize;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace pim
