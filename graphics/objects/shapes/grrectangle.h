#pragma once

#include "graphics/objects/grnode.h"

namespace pim {

class GrRectangle : public GrNode {
public:
    GrRectangle(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrNode(picture, origin, width, height)
    {}
    // The normalised box of two corners.
    GrRectangle(GrPicture *picture, const FPoint &corner, const FPoint &otherCorner)
        : GrNode(picture, corner, otherCorner)
    {}

    void drawShape(const Pen *pen, const Brush *brush) override;

    // The box of two corners in any order: how rubber bands follow the mouse.
    void setCorners(const FPoint &corner, const FPoint &otherCorner) { setBox(FRectangle(corner, otherCorner)); }
};

}  // namespace pim
