#pragma once

#include "graphics/objects/lines/grhalfstickarrow.h"

namespace pim {

// The open arrow head with both barbs, drawn in one stroke: barb, tip, back along the line, tip
// again (the same point object) and the other barb.
class GrFullStickArrow : public GrHalfStickArrow {
public:
    GrFullStickArrow(GrPicture *picture, float width, float length);

    void calculate(const FPoint &tip, const FPoint &from) override;

private:
    FPoint otherBarb_;
};

}  // namespace pim
