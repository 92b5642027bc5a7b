#pragma once

#include "graphics/geometry/flinesegment.h"
#include "graphics/geometry/fpoint.h"

#include <array>

namespace pim {

// A rectangle of world coordinates: x from origin.x to origin.x + width, y likewise.
class FRectangle {
public:
    FRectangle() = default;
    FRectangle(const FPoint &origin, float width, float height) : origin(origin), width(width), height(height) {}
    FRectangle(const FPoint &corner, const FPoint &otherCorner);

    float x() const { return origin.x; }
    float y() const { return origin.y; }
    FPoint center() const { return FPoint(origin.x + width / 2, origin.y + height / 2); }

    bool operator==(const FRectangle &other) const;
    bool operator!=(const FRectangle &other) const { return !(*this == other); }

    // The tolerance is relative to the size of the coordinates, so that large drawings accept the
    // same share of rounding as small ones; the border belongs to the rectangle.
    bool contains(const FPoint &point) const;
    // Closed intervals: rectangles that only touch intersect.
    bool intersects(const FRectangle &other) const;

    void include(const FPoint &point);
    // The extra amount is added on the right (lower) side only.
    void extendX(const FPoint &point, float extra);
    void extendY(const FPoint &point, float extra);
    void unite(const FRectangle &other);
    void inflate(float dx, float dy);

    // Left (upwards), top, right (downwards), bottom (leftwards).
    std::array<FLineSegment, 4> edges() const;

    // Where a segment leaving the box crosses its border.
    FPoint crossingPoint(const FLineSegment &segment) const;
    // Where the line through a segment meets the border on the side of the segment's start.
    FPoint lineBorderPoint(const FLineSegment &segment) const;

    FPoint origin;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace pim
