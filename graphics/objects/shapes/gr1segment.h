#pragma once

#include "graphics/objects/grsegmentobj.h"

namespace pim {

// A shape of one segment, which lines meet where they cross it.
class Gr1Segment : public GrSegmentObj {
public:
    Gr1Segment(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrSegmentObj(picture, origin, width, height)
    {
        addSegments(1);
    }

    FPoint attachPoint(const FLineSegment &segment) override;
};

}  // namespace pim
