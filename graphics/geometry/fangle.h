#pragma once

#include "graphics/geometry/fpoint.h"

namespace pim {

// An angle in radians, kept in 0 .. 2*pi after every construction.
class FAngle {
public:
    static constexpr float pi = 3.14159265358979323846f;
    static constexpr float twoPi = 6.2831855f;

    FAngle() = default;
    explicit FAngle(float radians);
    // atan2 of the direction; the null direction has the angle pi/4 so that callers always get one.
    FAngle(float dx, float dy);
    FAngle(const FPoint &from, const FPoint &to);

    void setDegrees(float degrees);
    float radians() const { return value; }
    float degrees() const;

    // With y growing downwards: 1 points down, 3 left, 0 up and 2 right.
    int quadrant() const;

    bool operator==(const FAngle &other) const { return value == other.value; }
    bool operator!=(const FAngle &other) const { return value != other.value; }
    bool operator<(const FAngle &other) const { return value < other.value; }
    bool operator>(const FAngle &other) const { return value > other.value; }

    static float normalised(float radians);

private:
    float value = 0.0f;
};

}  // namespace pim
