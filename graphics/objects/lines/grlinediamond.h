/*
 * Fixes the polygon symbol at four corners and supplies their positions, leaving painting, hit
 * test and extent to the base.
 */
#pragma once

#include "graphics/objects/lines/grlinepolygon.h"

namespace pim {

class GrLineDiamond : public GrLinePolygon {
public:
    GrLineDiamond(GrPicture *picture, float width, float length) : GrLinePolygon(picture, width, length, 4) {}
    void calculate(const FPoint &tip, const FPoint &from) override;
};

}  // namespace pim
