#pragma once

#include "foundation/vtlist.h"
#include "graphics/grcalculateobj.h"

namespace pim {

// A sheet with its top-right corner folded over.
class GrBentRectangle : public GrCalculateObj {
public:
    GrBentRectangle(GrPicture *picture, const FPoint &origin, float width, float height);
    ~GrBentRectangle() override;

    bool contains(const FPoint &point) override;
    FPoint attachPoint(const FLineSegment &segment) override;
    void drawShape(const Pen *pen, const Brush *brush) override;
    void calculate() override;

    // P0 (start of the cut), P1 (its end), P2, P3, the box's own origin, P0, P6 (the fold's inner
    // corner), P1: the border with the cut edge, then the fold's two inner edges. Only P0, P1, P2,
    // P3 and P6 are owned; the origin is the box's.
    const VtList<FPoint> &points() const { return points_; }
    float foldWidth() const { return foldWidth_; }
    float foldHeight() const { return foldHeight_; }

private:
    enum { P0, P1, P2, P3, Origin, P0Again, P6, P1Again };

    VtList<FPoint> points_;
    float foldWidth_ = 20;
    float foldHeight_ = 20;
};

}  // namespace pim
