/*
 * Solves each question on the unbounded line through start and end, then lets inRange cut the
 * answer to the segment. An intersection that misses yields FPoint::invalidPoint, while
 * nearestPoint falls back to an end.
 */
#include "graphics/flinesegment.h"

#include <algorithm>

namespace pim {

bool FLineSegment::inRange(const FPoint &point) const
{
    auto [minX, maxX] = std::minmax(start.x, end.x);
    // From (0, 0) to (0.00005, 10) x spans too little to tell points apart, so y decides.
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

FPoint FLineSegment::nearestPoint(const FPoint &point) const
{
    FPoint foot = line().footOf(point);
    if (inRange(foot)) return foot;
    // Squares order the two distances without taking roots; on a tie end is returned.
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
