#include "graphics/geometry/fline.h"

#include "graphics/geometry/flinesegment.h"

#include <cmath>

namespace pim {

FLine::FLine(const FLineSegment &segment) : FLine(segment.start, segment.end) {}

void FLine::setAngle(const FAngle &angle)
{
    dx = std::cos(angle.radians());
    dy = std::sin(angle.radians());
}

float FLine::yAt(float x) const
{
    if (isVertical()) return origin.y;
    return origin.y + (x - origin.x) * (dy / dx);
}

float FLine::xAt(float y) const
{
    // The line mirrored at the diagonal, so that the same computation serves both axes.
    FLine mirrored(FPoint(origin.y, origin.x), dy, dx);
    return mirrored.yAt(y);
}

bool FLine::contains(const FPoint &point) const
{
    if (isVertical()) return std::fabs(point.x - origin.x) < geometryTolerance;
    return std::fabs(yAt(point.x) - point.y) < geometryFineTolerance;
}

float FLine::distance(const FPoint &point) const
{
    if (isVertical()) return std::fabs(origin.x - point.x);
    if (isHorizontal()) return std::fabs(origin.y - point.y);
    return point.distance(intersection(perpendicularThrough(point)));
}

bool FLine::isParallel(const FLine &other) const
{
    if (isVertical() && other.isVertical()) return true;
    if (isVertical() || other.isVertical()) return false;
    return nearlyEqual(dy / dx, other.dy / other.dx, geometryTolerance);
}

bool FLine::operator==(const FLine &other) const
{
    return nearlyEqual(angle().radians(), other.angle().radians(), geometryTolerance) &&
           nearlyEqual(other.yAt(origin.x), origin.y, geometryFineTolerance);
}

FPoint FLine::intersection(const FLine &other) const
{
    if (isParallel(other)) return FPoint::invalidPoint;
    if (isVertical()) return FPoint(origin.x, other.yAt(origin.x));
    if (other.isVertical()) return FPoint(other.origin.x, yAt(other.origin.x));
    float m1 = dy / dx;
    float m2 = other.dy / other.dx;
    float x = (other.origin.y - origin.y + origin.x * m1 - other.origin.x * m2) / (m1 - m2);
    return FPoint(x, yAt(x));
}

FPoint FLine::footOf(const FPoint &point) const
{
    if (isVertical()) return FPoint(origin.x, point.y);
    if (isHorizontal()) return FPoint(point.x, origin.y);
    return intersection(perpendicularThrough(point));
}

namespace {

// dy / dx, a level line's without the division: a zero signed by both signs.
float slopeOf(float dx, float dy)
{
    if (dy != 0 || std::isnan(dx)) return dy / dx;
    return std::signbit(dx) == std::signbit(dy) ? 0.0f : -0.0f;
}

// The length of (run, rise). Level, the square root of the square gives the run's length back
// exactly wherever the square is a normal number, so it is taken only elsewhere.
float lengthOf(float run, float rise)
{
    const float length = std::fabs(run);
    if (rise == 0 && length >= 0x1p-60f && length < 0x1p60f) return length;
    return std::sqrt(run * run + rise * rise);
}

}  // namespace

// yAt twice with the slope taken once, and the probe's distance as FPoint::distance gives it:
// every placed line symbol walks back from its tip, and many diagrams' lines lie level.
FPoint FLine::pointAlong(const FPoint &point, float distance) const
{
    if (isVertical()) return FPoint(point.x, dy >= 0.0f ? point.y + distance : point.y - distance);
    if (std::fabs(distance) < geometryFineTolerance) return point;
    const float slope = slopeOf(dx, dy);
    auto yAtX = [&](float x) { return origin.y + (x - origin.x) * slope; };
    float step = dx < 0.0f ? -distance : distance;
    FPoint probe(point.x + step, yAtX(point.x + step));
    const float run = probe.x - point.x;
    float x = point.x + run * std::fabs(step) / lengthOf(run, probe.y - point.y);
    return FPoint(x, yAtX(x));
}

FPoint FLine::pointBeside(const FPoint &point, float distance) const
{
    return perpendicularThrough(point).pointAlong(point, distance);
}

}  // namespace pim
