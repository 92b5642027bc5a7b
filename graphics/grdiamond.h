#pragma once

#include "foundation/vtlist.h"
#include "graphics/grcalculateobj.h"

namespace pim {

// A diamond touching the middles of its box's edges.
class GrDiamond : public GrCalculateObj {
public:
    GrDiamond(GrPicture *picture, const FPoint &origin, float width, float height);
    ~GrDiamond() override;

    // The interior and the border.
    bool contains(const FPoint &point) override;
    FPoint attachPoint(const FLineSegment &segment) override;
    void drawShape(const Pen *pen, const Brush *brush) override;
    void calculate() override;

    // Bottom, left, top, right, and the bottom point again (the same object), closed.
    const VtList<FPoint> &points() const { return points_; }

private:
    VtList<FPoint> points_;
};

}  // namespace pim
