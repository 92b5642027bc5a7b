/*
 * Draws a straight line with a closed triangular head whose corners are computed once, at
 * construction. Drawing and erasing share one routine and differ only in the pen and brush they
 * pass to it.
 */
#include "graphics/objects/lines/grvbarrow.h"

#include "graphics/attributes/backgroundpaint.h"
#include "graphics/geometry/fline.h"
#include "graphics/devices/grdevice.h"
#include "graphics/objects/grpicture.h"
#include "graphics/geometry/pointview.h"

namespace pim {

GrVbArrow::GrVbArrow(GrPicture *picture, const FPoint &from, const FPoint &to)
    : GrObject(picture), from_(from), to_(to), headCorners_(headCorners(from, to))
{
    viewPoints(head_, headCorners_, true);
}

std::array<FPoint, 3> GrVbArrow::headCorners(const FPoint &from, const FPoint &to)
{
    FLine line(from, to);
    // The negative distance steps back from the tip: for an arrow from (0, 0) to (100, 0) the base
    // is at (90, 0) and its corners lie 3.5 to either side.
    FPoint base = line.pointAlong(to, -headLength);
    return {to, line.pointBeside(base, headHalfWidth), line.pointBeside(base, -headHalfWidth)};
}

void GrVbArrow::drawWith(const Pen *pen, const Brush *brush)
{
    GrDevice *target = device();
    if (!target) return;
    // Pen and brush are independent: without a pen only the head's filling is painted, without a
    // brush only the outlines.
    if (pen) {
        target->drawLine(from_, to_, *pen);
        target->drawLines(head_, *pen);
    }
    if (brush) target->fillPolygon(head_, *brush);
}

int GrVbArrow::draw()
{
    // The result tells whether there was a device, not whether anything was painted: it is 1 even
    // when pen and brush are both null.
    if (!device()) return 0;
    drawWith(pen_, brush_);
    return 1;
}

void GrVbArrow::erase()
{
    if (!device()) return;
    // Always in the background colour, also for an arrow that lacks its pen or brush.
    BackgroundPaint paint(pen_, brush_, picture()->background(), BackgroundPaint::paintDefault);
    drawWith(paint.pen(), paint.brush());
    addDamage(boundingBox());
}

}  // namespace pim
