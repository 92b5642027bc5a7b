#pragma once

#include "graphics/objects/lines/grlinepolygon.h"

namespace pim {

// The triangle turned round: its base at the tip, its apex pointing back along the line.
class GrUsdTriangle : public GrLinePolygon {
public:
    GrUsdTriangle(GrPicture *picture, float width, float length) : GrLinePolygon(picture, width, length, 3) {}
    void calculate(const FPoint &tip, const FPoint &from) override;
};

}  // namespace pim
