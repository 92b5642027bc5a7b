/*
 * Keeps two horizontal segments in line with the top and bottom of a box.
 */
#pragma once

#include "graphics/objects/grsegmentobj.h"

namespace pim {

// The top and bottom edges of the box.
class Gr2Segment : public GrSegmentObj {
public:
    Gr2Segment(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrSegmentObj(picture, origin, width, height)
    {
        addSegments(2);
        // The segments must exist before they are written. Called from a constructor, this runs
        // the version here even if a derived class overrides it.
        calculate();
    }

    void calculate() override
    {
        float x = box.x(), y = box.y(), w = box.width, h = box.height;
        *segments_[0] = FLineSegment(FPoint(x, y), FPoint(x + w, y));
        *segments_[1] = FLineSegment(FPoint(x, y + h), FPoint(x + w, y + h));
    }
};

}  // namespace pim
