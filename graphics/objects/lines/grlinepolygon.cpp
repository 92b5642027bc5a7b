/*
 * Stores a symbol's corners in a fixed array and paints them through a list that views it, so new
 * corners need no new list.
 */
#include "graphics/objects/lines/grlinepolygon.h"

#include "graphics/devices/grdevice.h"
#include "graphics/geometry/pointview.h"

#include <algorithm>

namespace pim {

GrLinePolygon::GrLinePolygon(GrPicture *picture, float width, float length, int corners)
    : GrLineSymbol(picture, width, length), cornerCount_(std::clamp(corners, 0, maxCorners))
{
    // The view spans the clamped count, not the whole array, so unused corners are not drawn.
    viewPoints(points_, std::span(corners_.data(), cornerCount_), true);
}

void GrLinePolygon::drawShape(const Pen *pen, const Brush *brush)
{
    if (GrDevice *target = device()) target->paintPolygon(points_, pen, brush);
}

// From the corners themselves: the view is for drawing, and every placed symbol is invalidated.
FRectangle GrLinePolygon::boundingBox()
{
    FRectangle box(corners_.front(), 0, 0);
    for (int i = 1; i < cornerCount_; i++) box.include(corners_[i]);
    return box;
}

void GrLinePolygon::setCorners(std::initializer_list<FPoint> corners)
{
    // Surplus corners are dropped; if fewer are given, the remaining ones keep their former
    // values.
    std::copy_n(corners.begin(), std::min(int(corners.size()), cornerCount_), corners_.begin());
}

}  // namespace pim
