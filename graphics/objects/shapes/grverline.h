#pragma once

#include "graphics/objects/shapes/gr1segment.h"

namespace pim {

// A vertical line through the middle of the box; its hit band keeps the usual 20 units.
class GrVerLine : public Gr1Segment {
public:
    GrVerLine(GrPicture *picture, const FPoint &origin, float width, float height)
        : Gr1Segment(picture, origin, width, height)
    {
        calculate();
    }

    void calculate() override
    {
        float x = box.x() + box.width / 2;
        *segments_.first() = FLineSegment(FPoint(x, box.y()), FPoint(x, box.y() + box.height));
    }
};

}  // namespace pim
