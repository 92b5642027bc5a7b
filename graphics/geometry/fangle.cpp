#include "graphics/geometry/fangle.h"

#include <cmath>

namespace pim {

namespace {

// The quadrant limits as the single-precision values of the exact multiples of pi, so that an
// angle made from the same multiple falls on the side of the limit the table gives.
constexpr float eighthTurn = float(M_PI / 4);
constexpr float threeEighths = float(3 * M_PI / 4);
constexpr float fiveEighths = float(5 * M_PI / 4);
constexpr float sevenEighths = float(7 * M_PI / 4);

}  // namespace

float FAngle::normalised(float radians)
{
    if (radians >= 0.0f && radians <= twoPi) return radians;
    float result = radians - std::trunc(radians / twoPi) * twoPi;
    if (result < 0.0f) result += twoPi;
    return result;
}

FAngle::FAngle(float radians) : value(normalised(radians)) {}

FAngle::FAngle(float dx, float dy) : value(dx == 0.0f && dy == 0.0f ? eighthTurn : normalised(std::atan2(dy, dx))) {}

FAngle::FAngle(const FPoint &from, const FPoint &to) : FAngle(to.x - from.x, to.y - from.y) {}

void FAngle::setDegrees(float degrees)
{
    value = normalised(degrees * pi * (1.0f / 180.0f));
}

float FAngle::degrees() const
{
    return value * 180.0f * (1.0f / pi);
}

int FAngle::quadrant() const
{
    if (value >= eighthTurn && value < threeEighths) return 1;
    if (value >= threeEighths && value < fiveEighths) return 3;
    if (value >= fiveEighths && value < sevenEighths) return 0;
    return 2;
}

}  // namespace pim
