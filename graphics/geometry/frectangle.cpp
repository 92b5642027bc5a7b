#include "graphics/geometry/frectangle.h"

#include "graphics/geometry/fline.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

// Within the interval [start, start + length]: the common answer of every hit test, decided
// without the tolerance and inline.
bool within(float start, float length, float coordinate)
{
    return coordinate >= start && coordinate <= start + length;
}

// Whether a coordinate that is not within the interval lies beyond it by a share of at least the
// tolerance. The share is taken of the truncated magnitude of the coordinates involved, never of
// less than 1: a scale taken of the signed values would be 0 or less left of and above the origin,
// and the interval would take in every point there. NaN lies outside every interval.
bool outside(float start, float length, float coordinate)
{
    if (std::isnan(coordinate) || std::isnan(start) || std::isnan(length)) return true;
    const float magnitudeBefore = std::max({1.0f, std::fabs(start), std::fabs(coordinate)});
    const float magnitudeAfter = std::max(magnitudeBefore, std::fabs(length));
    const float excessBefore = start - coordinate;
    const float excessAfter = coordinate - start - length;
    // Beyond it by twice the tolerance of the magnitude, which truncation only makes smaller:
    // decided without the truncations.
    if (excessBefore >= 2 * geometryTolerance * magnitudeBefore ||
        excessAfter >= 2 * geometryTolerance * magnitudeAfter)
        return true;
    return excessBefore / std::trunc(magnitudeBefore) >= geometryTolerance ||
           excessAfter / std::trunc(magnitudeAfter) >= geometryTolerance;
}

}  // namespace

bool FRectangle::contains(const FPoint &point) const
{
    return (within(origin.x, width, point.x) || !outside(origin.x, width, point.x)) &&
           (within(origin.y, height, point.y) || !outside(origin.y, height, point.y));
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

// A segment as FLineSegment::crossing meets the sides of a box with finite corners: its line,
// which the general crossing builds again for every side, and its ranges. Such sides are exactly
// vertical or horizontal, which settles the general crossing's tests of direction; the sides are
// crossed here by the same operations without them, and those the segment's range test would
// refuse are passed over before any arithmetic. That range test reads x for a segment that is
// not steep (one it takes as vertical) and y for a steep one. A side the general crossing
// refuses answers false; else the point is where the general crossing meets it.
class CrossedSegment {
public:
    explicit CrossedSegment(const FLineSegment &segment)
        : segment_(segment), line_(segment), steep_(line_.isVertical()), slope_(steep_ ? 0.0f : line_.dy / line_.dx)
    {
        std::tie(minX_, maxX_) = std::minmax(segment.start.x, segment.end.x);
        std::tie(minY_, maxY_) = std::minmax(segment.start.y, segment.end.y);
    }

    // The side at x from one y to the other: parallel to a steep segment, else met on the
    // segment's line at x.
    bool meetsVerticalSide(float x, float fromY, float toY, FPoint &point) const
    {
        if (steep_ || !(minX_ <= x && x <= maxX_)) return false;
        point = FPoint(x, line_.origin.y + (x - line_.origin.x) * slope_);
        const auto [low, high] = std::minmax(fromY, toY);
        return low <= point.y && point.y <= high;
    }

    // The side from the point to the other x at its y, which is vertical only when the box is
    // narrower than the tolerance; that case is left to the general crossing.
    bool meetsHorizontalSide(const FPoint &from, float toX, FPoint &point) const
    {
        const FLineSegment side(from, FPoint(toX, from.y));
        const FLine own(side);
        if (steep_ && !(minY_ <= own.origin.y && own.origin.y <= maxY_)) return false;
        if (own.isVertical()) {
            point = side.crossing(segment_);
            return true;
        }
        // The side's slope, own.dy / own.dx, without the division: dy is exactly 0 and dx is
        // finite and not 0, so the quotient is a zero of dx's sign.
        const float m1 = std::copysign(0.0f, own.dx);
        if (steep_) {
            const float x = line_.origin.x;
            point = FPoint(x, own.origin.y + (x - own.origin.x) * m1);
        } else {
            if (nearlyEqual(m1, slope_, geometryTolerance)) return false;
            const float x =
                (line_.origin.y - own.origin.y + own.origin.x * m1 - line_.origin.x * slope_) / (m1 - slope_);
            point = FPoint(x, own.origin.y + (x - own.origin.x) * m1);
        }
        const auto [low, high] = std::minmax(from.x, toX);
        return low <= point.x && point.x <= high && segment_.inRange(point);
    }

private:
    const FLineSegment &segment_;
    FLine line_;
    bool steep_;
    float slope_;  // only when not steep
    float minX_, maxX_, minY_, maxY_;
};

}  // namespace

// Every line end at a node is clipped here on every move. The sides are those of edges(): left,
// top, right, bottom.
FPoint FRectangle::crossingPoint(const FLineSegment &segment) const
{
    FPoint crossing;
    const auto counts = [&] { return crossing != FPoint::invalidPoint && crossing != segment.start; };
    const FPoint far(origin.x + width, origin.y + height);
    if (isFinite(origin) && isFinite(far)) {
        const CrossedSegment crossed(segment);
        if ((crossed.meetsVerticalSide(origin.x, far.y, origin.y, crossing) && counts()) ||
            (crossed.meetsHorizontalSide(origin, far.x, crossing) && counts()) ||
            (crossed.meetsVerticalSide(far.x, origin.y, far.y, crossing) && counts()) ||
            (crossed.meetsHorizontalSide(far, origin.x, crossing) && counts()))
            return crossing;
    } else {
        for (const FLineSegment &edge : edges()) {
            crossing = edge.crossing(segment);
            if (counts()) return crossing;
        }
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
