/*
 * Draws, hit-tests and attaches lines to a diamond through one closed list of its corners.
 * Recalculating changes the corner values only; the list goes on referring to the same points.
 */
#include "graphics/objects/shapes/grdiamond.h"

#include "graphics/devices/grdevice.h"
#include "graphics/geometry/pointview.h"

#include <cmath>

namespace pim {

GrDiamond::GrDiamond(GrPicture *picture, const FPoint &origin, float width, float height)
    : GrCalculateObj(picture, origin, width, height)
{
    // The corners have no useful values yet, but the view refers to the points themselves and so
    // shows what calculate writes.
    viewPoints(points_, corners_, true);
    calculate();
}

void GrDiamond::calculate()
{
    float x = box.x(), y = box.y(), w = box.width, h = box.height;
    corners_ = {FPoint(x + w / 2, y + h), FPoint(x, y + h / 2), FPoint(x + w / 2, y), FPoint(x + w, y + h / 2)};
}

bool GrDiamond::contains(const FPoint &point)
{
    float x = box.x(), y = box.y(), w = box.width, h = box.height;
    if (point.x < x || point.x > x + w || point.y < y || point.y > y + h) return false;
    float t = std::fabs(point.x - (x + w / 2));
    float m = std::fabs(point.y - (y + h / 2));
    // The border is where t / (w / 2) + m / (h / 2) equals 1, written without division so that a
    // flat box needs no special case. In a box of 40 by 20, a point with t = 10 and m = 5 gives 20
    // * -5 + 10 * 10 = 0 and counts as inside.
    return (w / 2) * (m - h / 2) + (h / 2) * t <= 0;
}

FPoint GrDiamond::attachPoint(const FLineSegment &segment)
{
    // The fourth edge ends at index 4, the closing entry, which is the bottom corner again.
    for (int i = 0; i < 4; i++) {
        FPoint crossing = FLineSegment(*points_[i], *points_[i + 1]).crossing(segment);
        if (crossing != FPoint::invalidPoint) return crossing;
    }
    return box.center();
}

void GrDiamond::drawShape(const Pen *pen, const Brush *brush)
{
    if (GrDevice *target = device()) target->paintPolygon(points_, pen, brush);
}

}  // namespace pim
