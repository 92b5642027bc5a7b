#include "graphics/geometry/flinesegment.h"

#include <algorithm>
#include <cmath>

namespace pim {

bool FLineSegment::inRange(const FPoint &point) const
{
    auto [minX, maxX] = std::minmax(start.x, end.x);
    if (maxX - minX < geometryTolerance) {
        auto [minY, maxY] = std::minmax(start.y, end.y);
        return minY <= point.y && point.y <= maxY;
    }
    return minX <= point.x && point.x <= maxX;
}

bool FLineSegment::contains(const FPoint &point) const
{
    return inRange(point) && line().contains(point);
}

// A segment exactly along the y axis (an upright node's line, which many ends are clipped to) is
// asked most: its foot is found without the line, as the line would find it.
FPoint FLineSegment::nearestPoint(const FPoint &point) const
{
    if (start.x == end.x && std::isfinite(start.x)) {
        const FPoint foot(start.x, point.y);
        auto [minY, maxY] = std::minmax(start.y, end.y);
        if (minY <= foot.y && foot.y <= maxY) return foot;
        return point.squaredDistance(start) < point.squaredDistance(end) ? start : end;
    }
    FPoint foot = line().footOf(point);
    if (inRange(foot)) return foot;
    return point.squaredDistance(start) < point.squaredDistance(end) ? start : end;
}

FPoint FLineSegment::intersection(const FLine &other) const
{
    FLine own = line();
    if (own.isParallel(other)) return FPoint::invalidPoint;
    FPoint point = own.intersection(other);
    return inRange(point) ? point : FPoint::invalidPoint;
}

FPoint FLineSegment::crossing(const FLineSegment &other) const
{
    FLine own = line();
    FLine others = other.line();
    if (own.isParallel(others)) return FPoint::invalidPoint;
    FPoint point = own.intersection(others);
    return inRange(point) && other.inRange(point) ? point : FPoint::invalidPoint;
}

}  // namespace pim
