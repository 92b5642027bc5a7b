/*
 * Stores just two end points and builds a fresh FLine from them for each query that needs one, so
 * moving an end leaves nothing stale.
 */
#pragma once

#include "graphics/geometry/fangle.h"
#include "graphics/geometry/fline.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

class FLineSegment {
public:
    FLineSegment() = default;
    FLineSegment(const FPoint &start, const FPoint &end) : start(start), end(end) {}

    FAngle angle() const { return FAngle(start, end); }
    // Reads the unbounded line, so the result may lie beyond the ends; a level segment gives
    // start.x.
    float xAt(float y) const { return line().xAt(y); }
    float yAt(float x) const { return line().yAt(x); }

    // Only meant for points already on the segment's line: tests one axis, y for a vertical
    // segment, x otherwise.
    bool inRange(const FPoint &point) const;
    bool contains(const FPoint &point) const;

    FPoint nearestPoint(const FPoint &point) const;
    float distance(const FPoint &point) const { return point.distance(nearestPoint(point)); }

    FPoint intersection(const FLine &line) const;
    // Unlike intersection, the point must lie within both segments.
    FPoint crossing(const FLineSegment &other) const;

    // Positive distances lead from start towards end and may run past it.
    FPoint pointAlong(const FPoint &point, float distance) const { return line().pointAlong(point, distance); }
    FPoint pointBeside(const FPoint &point, float distance) const { return line().pointBeside(point, distance); }

    FLine line() const { return FLine(start, end); }

    FPoint start;
    FPoint end;
};

}  // namespace pim
