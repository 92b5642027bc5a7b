/*
 * Draws an open two-stroke line from a side corner through the tip to a point back on the axis;
 * calculate() refills the same three points in place.
 */
#include "graphics/grhalfstickarrow.h"

#include "graphics/grdevice.h"

namespace pim {

GrHalfStickArrow::GrHalfStickArrow(GrPicture *picture, float width, float length) : GrLineSymbol(picture, width, length)
{
    for (int i = 0; i < 3; i++) points_.append(new FPoint());
}

GrHalfStickArrow::~GrHalfStickArrow()
{
    // Deletes each entry, so a subclass that lists a point twice must first remove the repeat.
    points_.deleteAll();
}

FRectangle GrHalfStickArrow::boundingBox()
{
    FRectangle box(*points_.first(), 0, 0);
    for (const FPoint *point : points_) box.include(*point);
    return box;
}

void GrHalfStickArrow::calculate(const FPoint &tip, const FPoint &from)
{
    Frame frame(tip, from);
    FPoint back = frame.back(length());
    *points_[0] = frame.across(back, -width() / 2);
    *points_[1] = tip;
    *points_[2] = back;
}

void GrHalfStickArrow::drawShape(const Pen *pen, const Brush *)
{
    if (pen && device()) device()->drawLines(points_, *pen);
}

}  // namespace pim
