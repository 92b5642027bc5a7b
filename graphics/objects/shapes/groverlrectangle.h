#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grcalculateobj.h"

#include <array>

namespace pim {

// Two overlapping rectangles: the box in front and a rear one shifted right and up.
class GrOverlRectangle : public GrCalculateObj {
public:
    static constexpr float offset = 12;

    GrOverlRectangle(GrPicture *picture, const FPoint &origin, float width, float height);

    bool contains(const FPoint &point) override;
    // Both rectangles.
    FRectangle hitBox() override { return boundingBox(); }
    // Both rectangles together.
    FRectangle boundingBox() override;
    FPoint attachPoint(const FLineSegment &segment) override;
    // Takes the outer form, the bounding box of both rectangles.
    int setBox(const FRectangle &rectangle) override;
    void drawShape(const Pen *pen, const Brush *brush) override;
    void calculate() override;

    FRectangle rearRectangle() const;
    // The visible part of the rear rectangle's border.
    const VtList<FPoint> &points() const { return points_; }

private:
    std::array<FPoint, 5> rearBorder_;
    VtList<FPoint> points_;  // a view of the rear border
};

}  // namespace pim
