/*
 * Hit tests, attaches lines to and draws a box whose corners are rounded by radius_. Both attach
 * methods find a point on the plain box first and then pass it through snapToOutline, which moves
 * it only if contains rejects it. Drawing adds four corner arcs to what the base class draws.
 */
#include "graphics/objects/shapes/grroundedrectangle.h"

#include "graphics/geometry/fangle.h"
#include "graphics/devices/grdevice.h"

namespace pim {

bool GrRoundedRectangle::contains(const FPoint &point)
{
    return roundedContains(box, radius_, point);
}

bool GrRoundedRectangle::roundedContains(const FRectangle &area, float radius, const FPoint &point)
{
    if (!area.contains(point)) return false;
    float x = area.x(), y = area.y(), w = area.width, h = area.height, r = radius;
    // The two bands leave out just the r by r corner squares, so points there need the circle
    // test.
    if (FRectangle(FPoint(x + r, y), w - 2 * r, h).contains(point) ||
        FRectangle(FPoint(x, y + r), w, h - 2 * r).contains(point))
        return true;
    for (const FPoint &centre :
         {FPoint(x + r, y + r), FPoint(x + r, y + h - r), FPoint(x + w - r, y + r), FPoint(x + w - r, y + h - r)})
        if (point.squaredDistance(centre) <= r * r) return true;
    return false;
}

FPoint GrRoundedRectangle::snapToOutline(const FPoint &point)
{
    if (contains(point)) return point;
    float x = box.x(), y = box.y(), w = box.width, h = box.height, r = radius_;
    float toLeft = point.x - x, toRight = x + w - point.x;
    float toTop = point.y - y, toBottom = y + h - point.y;
    // With radius 10, a point 3 from the left and 1 below the top moves to (x + 10, y). Equal
    // distances go to the side edge at the top corners and to the bottom edge at the bottom ones.
    if (FRectangle(FPoint(x, y), r, r).contains(point)) return toTop < toLeft ? FPoint(x + r, y) : FPoint(x, y + r);
    if (FRectangle(FPoint(x, y + h - r), r, r).contains(point))
        return toBottom <= toLeft ? FPoint(x + r, y + h) : FPoint(x, y + h - r);
    if (FRectangle(FPoint(x + w - r, y + h - r), r, r).contains(point))
        return toRight < toBottom ? FPoint(x + w, y + h - r) : FPoint(x + w - r, y + h);
    if (FRectangle(FPoint(x + w - r, y), r, r).contains(point))
        return toRight <= toTop ? FPoint(x + w, y + r) : FPoint(x + w - r, y);
    return point;
}

FPoint GrRoundedRectangle::lineAttachPoint(const FLineSegment &segment)
{
    return snapToOutline(box.lineBorderPoint(segment));
}

FPoint GrRoundedRectangle::attachPoint(const FLineSegment &segment)
{
    FPoint start = snapToOutline(segment.start);
    // The crossing is sought from the snapped start, and can itself fall in a cut corner, hence
    // the second snap.
    return snapToOutline(box.crossingPoint(FLineSegment(start, segment.end)));
}

void GrRoundedRectangle::drawShape(const Pen *pen, const Brush *brush)
{
    GrSegmentObj::drawShape(pen, brush);
    GrDevice *target = device();
    if (!pen || !target) return;
    float x = box.x(), y = box.y(), w = box.width, h = box.height, d = 2 * radius_;
    constexpr float quarter = FAngle::pi / 2;
    // Angles count counterclockwise from the right: this arc runs from the top to the left.
    target->drawArc(FRectangle(FPoint(x, y), d, d), quarter, quarter, *pen);
    target->drawArc(FRectangle(FPoint(x, y + h - d), d, d), FAngle::pi, quarter, *pen);
    target->drawArc(FRectangle(FPoint(x + w - d, y + h - d), d, d), 3 * quarter, quarter, *pen);
    target->drawArc(FRectangle(FPoint(x + w - d, y), d, d), 0, quarter, *pen);
}

}  // namespace pim
