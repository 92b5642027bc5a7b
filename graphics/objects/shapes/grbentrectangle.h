#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grcalculateobj.h"

#include <array>

namespace pim {

// A sheet with its top-right corner folded over.
class GrBentRectangle : public GrCalculateObj {
public:
    GrBentRectangle(GrPicture *picture, const FPoint &origin, float width, float height);

    bool contains(const FPoint &point) override;
    FPoint attachPoint(const FLineSegment &segment) override;
    void drawShape(const Pen *pen, const Brush *brush) override;
    void calculate() override;

    // P0 (start of the cut), P1 (its end), P2, P3, the box's own origin, P0, P6 (the fold's inner
    // corner), P1: the border with the cut edge, then the fold's two inner edges. The origin is
    // the box's own; the other points are the shape's.
    const VtList<FPoint> &points() const { return points_; }
    float foldWidth() const { return foldWidth_; }
    float foldHeight() const { return foldHeight_; }

private:
    enum { P0, P1, P2, P3, Origin, P0Again, P6, P1Again };

    std::array<FPoint, 5> corners_;  // P0, P1, P2, P3, P6
    VtList<FPoint> points_;  // the order above, of the corners and the origin
    float foldWidth_ = 20;
    float foldHeight_ = 20;
};

}  // namespace pim
