#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grlinesymbol.h"

#include <array>

namespace pim {

// A line symbol whose figure is a closed polygon of at most four corners (a diamond's). The list
// holds the first point once more at its end (the same point object), so that drawing it as a
// poly-line closes the outline.
class GrLinePolygon : public GrLineSymbol {
public:
    static constexpr int maxCorners = 4;

    // Makes the corners at (0, 0), at most maxCorners; the first place computes them.
    GrLinePolygon(GrPicture *picture, float width, float length, int corners);

    void drawShape(const Pen *pen, const Brush *brush) override;
    // The extent of the polygon.
    bool contains(const FPoint &point) override { return boundingBox().contains(point); }
    FRectangle boundingBox() override;

    const VtList<FPoint> &points() const { return points_; }

protected:
    // Sets the corners in order; the closing entry follows the first.
    void setCorners(std::initializer_list<FPoint> corners);

private:
    // In the symbol itself: a line's every move places its symbols.
    std::array<FPoint, maxCorners> corners_{};
    int cornerCount_;
    VtList<FPoint> points_;  // a view of the corners, the first twice
};

}  // namespace pim
