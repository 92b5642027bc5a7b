#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grcalculateobj.h"

#include <array>

namespace pim {

// A diamond touching the middles of its box's edges.
class GrDiamond : public GrCalculateObj {
public:
    GrDiamond(GrPicture *picture, const FPoint &origin, float width, float height);

    // The interior and the border.
    bool contains(const FPoint &point) override;
    FPoint attachPoint(const FLineSegment &segment) override;
    void drawShape(const Pen *pen, const Brush *brush) override;
    void calculate() override;

    // Bottom, left, top, right, and the bottom point again (the same object), closed.
    const VtList<FPoint> &points() const { return points_; }

private:
    std::array<FPoint, 4> corners_;
    VtList<FPoint> points_;  // a view of the corners, closed
};

}  // namespace pim
