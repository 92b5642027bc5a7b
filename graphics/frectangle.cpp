#include "graphics/frectangle.h"

#include "graphics/fline.h"

#include <algorithm>
#include <cmath>

namespace pim {

FRectangle::FRectangle(const FPoint &corner, const FPoint &otherCorner)
    : origin(std::min(corner.x, otherCorner.x), std::min(corner.y, otherCorner.y)),
      width(std::fabs(corner.x - otherCorner.x)), height(std::fabs(corner.y - otherCorner.y))
{}

bool FRectangle::operator==(const FRectangle &other) const
{
    return nearlyEqual(width, other.width, geometryTolerance) && nearlyEqual(height, other.height, geometryTolerance) &&
           origin == other.origin;
}

namespace {

float relativeExcess(float excess, float scale)
{
    return scale > 0.0f ? excess / scale : 0.0f;
}

// Whether a coordinate lies beyond the interval [start, start + length] by a share of at least the
// tolerance, the share being taken of the truncated size of the coordinates involved.
bool outside(float start, float length, float coordinate)
{
    // Within the interval, or beyond it by twice the tolerance of a scale of at least 1 that
    // truncation only makes smaller: decided without the truncations, which every hit test asks.
    if (coordinate >= start && coordinate <= start + length) return false;
    if (const float scale = std::max(start, coordinate);
        scale >= 1 && start - coordinate >= 2 * geometryTolerance * scale)
        return true;
    if (const float scale = std::max({start, coordinate, length});
        scale >= 1 && coordinate - start - length >= 2 * geometryTolerance * scale)
        return true;
    float scaleBefore = std::trunc(std::max(start, coordinate));
    float scaleAfter = std::trunc(std::max(scaleBefore, length));
    return relativeExcess(start - coordinate, scaleBefore) >= geometryTolerance ||
           relativeExcess(coordinate - start - length, scaleAfter) >= geometryTolerance;
}

}  // namespace

bool FRectangle::contains(const FPoint &point) const
{
    return !outside(origin.x, width, point.x) && !outside(origin.y, height, point.y);
}

bool FRectangle::intersects(const FRectangle &other) const
{
    return origin.x <= other.origin.x + other.width && other.origin.x <= origin.x + width &&
           origin.y <= other.origin.y + other.height && other.origin.y <= origin.y + height;
}

void FRectangle::include(const FPoint &point)
{
    extendX(point, 0.0f);
    extendY(point, 0.0f);
}

void FRectangle::extendX(const FPoint &point, float extra)
{
    if (point.x < origin.x) {
        width += origin.x - point.x;
        origin.x = point.x;
    } else if (origin.x + width < point.x + extra) {
        width = point.x + extra - origin.x;
    }
}

void FRectangle::extendY(const FPoint &point, float extra)
{
    if (point.y < origin.y) {
        height += origin.y - point.y;
        origin.y = point.y;
    } else if (origin.y + height < point.y + extra) {
        height = point.y + extra - origin.y;
    }
}

void FRectangle::unite(const FRectangle &other)
{
    float right = std::max(origin.x + width, other.origin.x + other.width);
    float bottom = std::max(origin.y + height, other.origin.y + other.height);
    origin = FPoint(std::min(origin.x, other.origin.x), std::min(origin.y, other.origin.y));
    width = right - origin.x;
    height = bottom - origin.y;
}

void FRectangle::inflate(float dx, float dy)
{
    origin = FPoint(origin.x - dx, origin.y - dy);
    width += 2 * dx;
    height += 2 * dy;
}

std::array<FLineSegment, 4> FRectangle::edges() const
{
    FPoint topLeft = origin;
    FPoint topRight(origin.x + width, origin.y);
    FPoint bottomRight(origin.x + width, origin.y + height);
    FPoint bottomLeft(origin.x, origin.y + height);
    return {FLineSegment(bottomLeft, topLeft), FLineSegment(topLeft, topRight), FLineSegment(topRight, bottomRight),
            FLineSegment(bottomRight, bottomLeft)};
}

namespace {

// The segment's line, which FLineSegment::crossing would build again for every side.
struct CrossedLine {
    explicit CrossedLine(const FLineSegment &segment)
        : line(segment), vertical(line.isVertical()), slope(vertical ? 0.0f : line.dy / line.dx)
    {}

    FLine line;
    bool vertical;
    float slope;  // only when not vertical
};

// FLineSegment::crossing of a side with finite corners at x with the segment, its arithmetic
// unchanged: the side is vertical, so the two are parallel exactly when the segment is
// vertical too, and the crossing lies on the segment's line at x.
FPoint crossingOfVerticalSide(const FLineSegment &side, const FLineSegment &segment, const CrossedLine &crossed)
{
    if (crossed.vertical) return FPoint::invalidPoint;
    const float x = side.start.x;
    const FPoint point(x, crossed.line.origin.y + (x - crossed.line.origin.x) * crossed.slope);
    return side.inRange(point) && segment.inRange(point) ? point : FPoint::invalidPoint;
}

// The same for the top or the bottom, which is vertical only when the box is narrower than the
// tolerance; that case is left to the general crossing.
FPoint crossingOfHorizontalSide(const FLineSegment &side, const FLineSegment &segment, const CrossedLine &crossed)
{
    const FLine own(side);
    if (own.isVertical()) return side.crossing(segment);
    const float m1 = own.dy / own.dx;
    FPoint point;
    if (crossed.vertical) {
        const float x = crossed.line.origin.x;
        point = FPoint(x, own.origin.y + (x - own.origin.x) * m1);
    } else {
        const float m2 = crossed.slope;
        if (nearlyEqual(m1, m2, geometryTolerance)) return FPoint::invalidPoint;
        const float x =
            (crossed.line.origin.y - own.origin.y + own.origin.x * m1 - crossed.line.origin.x * m2) / (m1 - m2);
        point = FPoint(x, own.origin.y + (x - own.origin.x) * m1);
    }
    return side.inRange(point) && segment.inRange(point) ? point : FPoint::invalidPoint;
}

}  // namespace

// Every line end at a node is clipped here on every move, and most edges lie beyond the
// segment: an edge is passed over when FLineSegment::crossing would refuse it by the segment's
// range alone. The crossing with a side lies at the side's x, with the top or bottom of a
// steep segment (one it takes as vertical) at the edge's y, and the segment's range test reads
// x for a segment that is not steep and y for a steep one. The edges of a box with finite
// corners are exactly vertical or horizontal, which settles the general crossing's tests of
// direction: they are crossed without them, by the same operations.
FPoint FRectangle::crossingPoint(const FLineSegment &segment) const
{
    const auto [minX, maxX] = std::minmax(segment.start.x, segment.end.x);
    const auto [minY, maxY] = std::minmax(segment.start.y, segment.end.y);
    const bool steep = maxX - minX < geometryTolerance;
    const std::array<FLineSegment, 4> sides = edges();
    const bool finite = isFinite(sides[1].start) && isFinite(sides[2].end);
    const CrossedLine crossed(segment);
    for (std::size_t i = 0; i < sides.size(); i++) {
        const FPoint &level = sides[i].start;
        const bool side = i % 2 == 0;  // left, top, right, bottom
        if (side ? !steep && (level.x < minX || level.x > maxX) : steep && (level.y < minY || level.y > maxY))
            continue;
        const FPoint crossing = !finite ? sides[i].crossing(segment)
                                : side  ? crossingOfVerticalSide(sides[i], segment, crossed)
                                        : crossingOfHorizontalSide(sides[i], segment, crossed);
        if (crossing != FPoint::invalidPoint && crossing != segment.start) return crossing;
    }
    return contains(segment.start) ? segment.start : center();
}

FPoint FRectangle::lineBorderPoint(const FLineSegment &segment) const
{
    FLine line(segment);
    for (const FLineSegment &edge : edges()) {
        FPoint point = edge.intersection(line);
        if (point != FPoint::invalidPoint && point.squaredDistance(segment.end) > point.squaredDistance(segment.start))
            return point;
    }
    return center();
}

}  // namespace pim
