#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grcalculateobj.h"

namespace pim {

// An actor: a head and four limbs drawn inside the box; hit and attached like the box.
class GrStickFigure : public GrCalculateObj {
public:
    GrStickFigure(GrPicture *picture, const FPoint &origin, float width, float height);
    ~GrStickFigure() override;

    void drawShape(const Pen *pen, const Brush *brush) override;
    void calculate() override;

    const FRectangle &head() const { return head_; }
    // Body, arms, left leg, right leg.
    const VtList<FLineSegment> &limbs() const { return limbs_; }

private:
    FRectangle head_;
    VtList<FLineSegment> limbs_;  // owned
};

}  // namespace pim
