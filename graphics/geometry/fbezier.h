#pragma once

#include "foundation/containers/ownedlist.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

// A polyline smoothed into cubic Bezier pieces: the control polygon (start point, then three
// points per piece) and its approximation by a polyline of `steps` points per piece. Both lists
// own their points; the input list is only read while the constructor runs.
class FBezier {
public:
    // A list of fewer than two points gives no curve. A list that starts and ends on equal coordinates
    // is closed and becomes smooth at its start too.
    FBezier(const VtList<FPoint> &points, int steps);
    FBezier(const FBezier &) = delete;
    FBezier &operator=(const FBezier &) = delete;

    const VtList<FPoint> &controlPoints() const { return controls; }
    const VtList<FPoint> &curvePoints() const { return curve; }

    const int steps;

private:
    void evaluatePiece(const FPoint &b0, const FPoint &b1, const FPoint &b2, const FPoint &b3);
    void appendCurvePoint(const FPoint &point) { curve.append(new FPoint(point)); }

    OwnedList<FPoint> curve;
    OwnedList<FPoint> controls;
};

}  // namespace pim
