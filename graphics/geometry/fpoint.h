#pragma once

#include <cmath>

namespace pim {

// Tolerances of the geometry. Which one a test uses is part of its behaviour: the coarse one for
// slopes, direction components, sizes and angles; the fine one for a y computed on a line against
// a given y, and for distances and sweeps.
inline constexpr float geometryTolerance = 0.0001f;
inline constexpr float geometryFineTolerance = 1e-6f;

// Open interval on both sides: -tolerance < a - b < tolerance.
inline bool nearlyEqual(float a, float b, float tolerance)
{
    float difference = a - b;
    return -tolerance < difference && difference < tolerance;
}

inline bool nearlyZero(float value)
{
    return nearlyEqual(value, 0.0f, geometryTolerance);
}

// A point in world coordinates: one unit is one pixel at zoom 1, y grows downwards.
class FPoint {
public:
    constexpr FPoint() = default;
    constexpr FPoint(float x, float y) : x(x), y(y) {}

    // The answer of every geometric operation that has none; test for it with !=.
    static const FPoint invalidPoint;

    bool operator==(const FPoint &other) const { return x == other.x && y == other.y; }
    bool operator!=(const FPoint &other) const { return !(*this == other); }

    float squaredDistance(const FPoint &other) const;
    float distance(const FPoint &other) const;

    float x = 0.0f;
    float y = 0.0f;
};

// Neither coordinate is infinite or not a number.
inline bool isFinite(const FPoint &point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

inline FPoint operator+(const FPoint &a, const FPoint &b)
{
    return FPoint(a.x + b.x, a.y + b.y);
}
inline FPoint operator-(const FPoint &a, const FPoint &b)
{
    return FPoint(a.x - b.x, a.y - b.y);
}

}  // namespace pim
