/*
 * Keeps a two-point line and the box of a directed node in step. Showing, hiding and moving go to
 * both; turning moves the line first and then derives the box from it.
 */
#include "graphics/objects/lines/grpropagation.h"

#include "graphics/geometry/fline.h"
#include "graphics/objects/lines/grtriangle.h"

namespace pim {

// The box is centred vertically on the position: with position (10, 50) and height 20 its origin
// is (10, 40), while the line still starts at (10, 50).
GrPropagation::GrPropagation(GrPicture *picture, const FPoint &position, int width, int height, int headLength,
                             const Pen *pen, const Brush *brush, bool withHead)
    : GrDirectedNode(picture, FPoint(position.x, position.y - height / 2.0f), float(width), float(height)),
      line_(picture)
{
    setPen(pen);
    setBrush(brush);
    if (withHead) {
        auto *head = new GrTriangle(picture, float(height), float(headLength));
        head->setPen(pen);
        head->setBrush(brush);
        line_.setEndSymbol(head);
    }
    line_.setPen(pen);
    line_.appendPoint(position);
    line_.appendPoint(position + FPoint(float(width), 0));
}

void GrPropagation::show()
{
    GrDirectedNode::show();
    line_.show();
}

void GrPropagation::hide()
{
    GrDirectedNode::hide();
    line_.hide();
}

void GrPropagation::moveTo(const FPoint &origin)
{
    // The offset needs the old box origin, so it is taken before the base class is told to move.
    FPoint offset = origin - box.origin;
    for (int i = 0; i < line_.pointCount(); i++) line_.movePoint(line_.point(i), *line_.point(i) + offset);
    GrDirectedNode::moveTo(origin);
}

void GrPropagation::setDirection(const FPoint &anchor, const FAngle &angle)
{
    moveAnchorTo(anchor);
    direction = angle;
    // The length is measured from the given anchor, not from point 0, so moveAnchorTo has to come
    // first for this to be the line's own length.
    float length = line_.point(1)->distance(anchor);
    FLine turned;
    turned.origin = anchor;
    turned.setAngle(angle);
    line_.movePoint(line_.point(0), anchor);
    line_.movePoint(line_.point(1), turned.pointAlong(anchor, length));
    // Starts as a bare point and grows over symbols and end point, so both line points must
    // already be in their turned places.
    FRectangle enclosing(anchor, 0, 0);
    if (line_.startSymbol()) enclosing.unite(line_.startSymbol()->boundingBox());
    if (line_.endSymbol()) enclosing.unite(line_.endSymbol()->boundingBox());
    enclosing.include(*line_.point(1));
    setBox(enclosing);
}

}  // namespace pim
