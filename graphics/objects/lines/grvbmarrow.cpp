/*
 * Draws a curve through three stored points with a triangular head at its end. The constructor
 * fixes the geometry; drawing and erasing then run the same routine with different pens and
 * brushes, and the bounding box is read from the same points.
 */
#include "graphics/objects/lines/grvbmarrow.h"

#include "graphics/attributes/backgroundpaint.h"
#include "graphics/geometry/fline.h"
#include "graphics/devices/grdevice.h"
#include "graphics/objects/grpicture.h"
#include "graphics/geometry/pointview.h"
#include "graphics/objects/lines/grvbarrow.h"

namespace pim {

GrVbMArrow::GrVbMArrow(GrPicture *picture, const FPoint &from, const FPoint &to) : GrObject(picture)
{
    float length = from.distance(to);
    FLine line(from, to);
    // The bend sits near the start, a fifth of the distance along and a fifth to the side: from
    // (0, 0) to (100, 0) it lies at x = 20, 20 off the straight line.
    FPoint middle = line.pointBeside(line.pointAlong(from, 0.2f * length), 0.2f * length);
    curvePoints_ = {from, middle, to};
    // The head is aimed from the bend, not from the start, so that it follows the direction in
    // which the curve arrives.
    headCorners_ = GrVbArrow::headCorners(middle, to);
    viewPoints(curve_, curvePoints_, false);
    viewPoints(head_, headCorners_, true);
}

void GrVbMArrow::drawWith(const Pen *pen, const Brush *brush)
{
    GrDevice *target = device();
    if (!target) return;
    if (pen) {
        target->drawBezier(curve_, *pen);
        target->drawLines(head_, *pen);
    }
    if (brush) target->fillPolygon(head_, *brush);
}

int GrVbMArrow::draw()
{
    if (!device()) return 0;
    drawWith(pen_, brush_);
    return 1;
}

void GrVbMArrow::erase()
{
    if (!device()) return;
    // The substitute paint covers a missing pen or brush too, as for the parent arrow.
    BackgroundPaint paint(pen_, brush_, picture()->background(), BackgroundPaint::paintDefault);
    drawWith(paint.pen(), paint.brush());
}

FRectangle GrVbMArrow::boundingBox()
{
    if (curve_.count() != 3) return FRectangle();
    FRectangle box(*curve_[0], *curve_[1]);
    box.include(*curve_[2]);
    // The head's tip is the curve's end point and already included, so only the base corners are
    // added.
    box.include(*head_[1]);
    box.include(*head_[2]);
    return box;
}

}  // namespace pim
