#pragma once

#include "graphics/objects/shapes/gr4segment.h"

namespace pim {

// A rectangle with rounded corners. Its fill is the whole box, corners included.
class GrRoundedRectangle : public Gr4Segment {
public:
    GrRoundedRectangle(GrPicture *picture, const FPoint &origin, float width, float height)
        : Gr4Segment(picture, origin, width, height)
    {}

    bool contains(const FPoint &point) override;
    FPoint lineAttachPoint(const FLineSegment &segment) override;
    FPoint attachPoint(const FLineSegment &segment) override;
    void drawShape(const Pen *pen, const Brush *brush) override;

    // Whether the point lies in the box with corners rounded by the radius.
    static bool roundedContains(const FRectangle &area, float radius, const FPoint &point);
    // A point outside a rounding moves to the nearer end of the straight edges beside it.
    FPoint snapToOutline(const FPoint &point);
};

}  // namespace pim
