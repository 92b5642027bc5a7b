#pragma once

#include "graphics/objects/grsegmentobj.h"

namespace pim {

// The straight parts of a rounded rectangle: top, right, bottom, left, each stopping the corner
// radius short of the corners.
class Gr4Segment : public GrSegmentObj {
public:
    Gr4Segment(GrPicture *picture, const FPoint &origin, float width, float height);

    void calculate() override;

    float radius() const { return radius_; }

protected:
    float radius_ = 0;
};

}  // namespace pim
