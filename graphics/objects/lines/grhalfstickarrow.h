#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grlinesymbol.h"

#include <array>

namespace pim {

// An open arrow head with one barb: the barb, the tip, and the stretch back along the line, drawn
// as a poly-line with the pen only.
class GrHalfStickArrow : public GrLineSymbol {
public:
    GrHalfStickArrow(GrPicture *picture, float width, float length);

    bool contains(const FPoint &point) override { return boundingBox().contains(point); }
    FRectangle boundingBox() override;
    void calculate(const FPoint &tip, const FPoint &from) override;
    void drawShape(const Pen *pen, const Brush *brush) override;

    const VtList<FPoint> &points() const { return points_; }

protected:
    std::array<FPoint, 3> stroke_;  // barb, tip, back
    VtList<FPoint> points_;  // a view of the stroke; a subclass may add to it
};

}  // namespace pim
