/*
 * Measures distances between points and defines the point that means no answer.
 */
#include "graphics/geometry/fpoint.h"

#include <cfloat>
#include <cmath>

namespace pim {

// FLT_MAX equals itself, unlike NaN, so != detects this point; isFinite accepts it.
const FPoint FPoint::invalidPoint(FLT_MAX, FLT_MAX);

float FPoint::squaredDistance(const FPoint &other) const
{
    float dx = other.x - x;
    float dy = other.y - y;
    return dx * dx + dy * dy;
}

float FPoint::distance(const FPoint &other) const
{
    return std::sqrt(squaredDistance(other));
}

}  // namespace pim
