/*
 * Keeps a symbol's corners by value and hands the device a closed list of pointers to them.
 */
#include "graphics/grlinepolygon.h"

#include "graphics/grdevice.h"
#include "graphics/pointview.h"

#include <algorithm>

namespace pim {

GrLinePolygon::GrLinePolygon(GrPicture *picture, float width, float length, int corners)
    : GrLineSymbol(picture, width, length), corners_(corners)
{
    viewPoints(points_, corners_, true);
}

void GrLinePolygon::drawShape(const Pen *pen, const Brush *brush)
{
    if (GrDevice *target = device()) target->paintPolygon(points_, pen, brush);
}

FRectangle GrLinePolygon::boundingBox()
{
    FRectangle box(*points_.first(), 0, 0);
    // The last entry repeats the first, which already started the box: three corners make four
    // entries, and 1 and 2 are visited.
    for (int i = 1; i < points_.count() - 1; i++) box.include(*points_[i]);
    return box;
}

void GrLinePolygon::setCorners(std::initializer_list<FPoint> corners)
{
    // Overwrites in place, so the pointers in points_ stay valid.
    std::copy(corners.begin(), corners.end(), corners_.begin());
}

}  // namespace pim
