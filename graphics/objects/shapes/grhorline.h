#pragma once

#include "graphics/objects/shapes/gr1segment.h"

namespace pim {

// A horizontal line through the middle of the box, hit within a band 40 units high.
class GrHorLine : public Gr1Segment {
public:
    GrHorLine(GrPicture *picture, const FPoint &origin, float width, float height)
        : Gr1Segment(picture, origin, width, height)
    {
        calculate();
    }

    int minHeight() override { return 40; }
    void calculate() override
    {
        float y = box.y() + box.height / 2;
        *segments_.first() = FLineSegment(FPoint(box.x(), y), FPoint(box.x() + box.width, y));
    }
};

}  // namespace pim
