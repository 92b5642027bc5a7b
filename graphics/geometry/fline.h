#pragma once

#include "graphics/geometry/fangle.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

class FLineSegment;

// An unbounded line: a base point and a direction that is not normalised.
class FLine {
public:
    FLine() = default;
    FLine(const FPoint &origin, float dx, float dy) : origin(origin), dx(dx), dy(dy) {}
    FLine(const FPoint &from, const FPoint &to) : origin(from), dx(to.x - from.x), dy(to.y - from.y) {}
    explicit FLine(const FLineSegment &segment);

    bool isVertical() const { return nearlyZero(dx); }
    bool isHorizontal() const { return nearlyZero(dy); }

    FAngle angle() const { return FAngle(dx, dy); }
    void setAngle(const FAngle &angle);

    float yAt(float x) const;
    float xAt(float y) const;

    bool contains(const FPoint &point) const;
    float distance(const FPoint &point) const;
    bool isParallel(const FLine &other) const;

    bool operator==(const FLine &other) const;
    bool operator!=(const FLine &other) const { return !(*this == other); }

    FLine parallelThrough(const FPoint &point) const { return FLine(point, dx, dy); }
    FLine perpendicularThrough(const FPoint &point) const { return FLine(point, -dy, dx); }

    FPoint intersection(const FLine &other) const;
    FPoint footOf(const FPoint &point) const;

    // The point at signed distance d from a point of the line; positive d walks along (dx, dy).
    FPoint pointAlong(const FPoint &point, float distance) const;
    // The same on the perpendicular: positive d goes in the direction (-dy, dx).
    FPoint pointBeside(const FPoint &point, float distance) const;

    FPoint origin;
    float dx = 1.0f;
    float dy = 0.0f;
};

}  // namespace pim
