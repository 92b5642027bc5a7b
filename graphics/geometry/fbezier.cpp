#include "graphics/geometry/fbezier.h"

namespace pim {

namespace {

// The weights are the rounded decimals 0.167, 0.833, 0.333 and 0.667, not 1/6, 5/6, 1/3 and 2/3, so
// that a line's curve, and the hit tests made on it, stay the same point for point.
FPoint blend(double weightA, const FPoint &a, double weightB, const FPoint &b)
{
    return FPoint(float(weightA * a.x + weightB * b.x), float(weightA * a.y + weightB * b.y));
}

}  // namespace

FBezier::FBezier(const VtList<FPoint> &points, int steps) : steps(steps)
{
    if (points.count() < 2) return;
    int last = points.count() - 1;
    const FPoint &first = *points[0];
    bool closed = first == *points[last];
    if (closed) {
        const FPoint &before = *points[last - 1];
        FPoint b0 = blend(0.5, before, 0.5, first);
        appendCurvePoint(b0);
        evaluatePiece(b0, blend(0.167, before, 0.833, first), blend(0.833, first, 0.167, *points[1]),
                      blend(0.5, first, 0.5, *points[1]));
    } else {
        appendCurvePoint(first);
    }
    for (int i = 1; i < last; i++) {
        const FPoint &previous = *points[i - 1];
        const FPoint &current = *points[i];
        const FPoint &next = *points[i + 1];
        bool opensCurve = !closed && i == 1;
        bool endsCurve = !closed && i == last - 1;
        FPoint b0 = opensCurve ? previous : blend(0.5, previous, 0.5, current);
        FPoint b1 = opensCurve ? blend(0.333, previous, 0.667, current) : blend(0.167, previous, 0.833, current);
        FPoint b2 = endsCurve ? blend(0.667, current, 0.333, next) : blend(0.833, current, 0.167, next);
        FPoint b3 = endsCurve ? next : blend(0.5, current, 0.5, next);
        // A point listed twice in a row (the same element, not merely equal coordinates) marks a
        // corner: the curve runs straight to the piece's end there.
        if (points[i - 1] == points[i] || points[i] == points[i + 1])
            appendCurvePoint(b3);
        else
            evaluatePiece(b0, b1, b2, b3);
    }
}

void FBezier::evaluatePiece(const FPoint &b0, const FPoint &b1, const FPoint &b2, const FPoint &b3)
{
    if (controls.isEmpty()) controls.append(new FPoint(b0));
    controls.append(new FPoint(b1));
    controls.append(new FPoint(b2));
    controls.append(new FPoint(b3));
    for (int k = 1; k <= steps; k++) {
        double t = double(k) / steps;
        double u = 1.0 - t;
        double w0 = u * u * u;
        double w1 = 3 * t * u * u;
        double w2 = 3 * t * t * u;
        double w3 = t * t * t;
        appendCurvePoint(FPoint(float(w0 * b0.x + w1 * b1.x + w2 * b2.x + w3 * b3.x),
                                float(w0 * b0.y + w1 * b1.y + w2 * b2.y + w3 * b3.y)));
    }
}

}  // namespace pim
