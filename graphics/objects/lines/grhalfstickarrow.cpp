/*
 * Computes a one-barbed arrow head from the tip and the line's direction, and draws it as a
 * poly-line through a list that views the stroke array.
 */
#include "graphics/objects/lines/grhalfstickarrow.h"

#include "graphics/devices/grdevice.h"
#include "graphics/geometry/pointview.h"

namespace pim {

GrHalfStickArrow::GrHalfStickArrow(GrPicture *picture, float width, float length) : GrLineSymbol(picture, width, length)
{
    // The list refers to the array's own elements, so calculate only overwrites coordinates and
    // never rebuilds it.
    viewPoints(points_, stroke_, false);
}

FRectangle GrHalfStickArrow::boundingBox()
{
    // Starting from a real point keeps the origin out of the extent.
    FRectangle box(*points_.first(), 0, 0);
    for (const FPoint *point : points_) box.include(*point);
    return box;
}

void GrHalfStickArrow::calculate(const FPoint &tip, const FPoint &from)
{
    Frame frame(tip, from);
    FPoint back = frame.back(length());
    stroke_ = {frame.across(back, -width() / 2), tip, back};
}

void GrHalfStickArrow::drawShape(const Pen *pen, const Brush *)
{
    if (pen && device()) device()->drawLines(points_, *pen);
}

}  // namespace pim
