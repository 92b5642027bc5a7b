/*
 * Places square handles around a node's box. The constructor enters the selection in the node,
 * makes four or eight handles and positions them; update repeats the positioning from the node's
 * current bounding box. The destructor clears the node's entry unless the node has already cut the
 * link.
 */
#include "graphics/objects/grnodeselection.h"

#include "graphics/objects/grpositional.h"

namespace pim {

GrNodeSelection::GrNodeSelection(GrPositional *node, const Brush *brush, bool eightHandles)
    : GrSelection(node->picture(), brush), node_(node)
{
    node->selection_ = this;
    // Before update, which only places handles that exist.
    makeHandles(eightHandles ? 8 : 4);
    update();
    if (node->isShown()) show();
}

GrNodeSelection::~GrNodeSelection()
{
    if (node_) node_->selection_ = nullptr;
}

void GrNodeSelection::update()
{
    // The squares lie 1 unit off the left and top edges and 2 units off the right and bottom.
    FRectangle b = node_->boundingBox();
    // For a node at (100, 100) sized 40 by 20: left 94, right 142, top 94, bottom 122, and the
    // left middle handle at (94, 108).
    float left = b.x() - 6, right = b.x() + b.width + 2;
    float top = b.y() - 6, bottom = b.y() + b.height + 2;
    const FPoint origins[] = {{left, bottom},
                              {left, top},
                              {right, top},
                              {right, bottom},
                              {left, (top + bottom) / 2},
                              {right, (top + bottom) / 2},
                              {(left + right) / 2, top},
                              {(left + right) / 2, bottom}};
    for (int i = 0; i < handles().count() && i < 8; i++) placeHandle(i, origins[i]);
}

int GrNodeSelection::handleAt(const FPoint &point) const
{
    for (int i = 0; i < handles().count(); i++)
        if (handles()[i]->contains(point)) return i;
    return -1;
}

}  // namespace pim
