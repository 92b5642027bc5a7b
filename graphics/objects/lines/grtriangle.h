#pragma once

#include "graphics/objects/lines/grlinepolygon.h"

namespace pim {

// The filled arrow head: the tip and a base `length` back, `width` wide.
class GrTriangle : public GrLinePolygon {
public:
    GrTriangle(GrPicture *picture, float width, float length) : GrLinePolygon(picture, width, length, 3) {}
    void calculate(const FPoint &tip, const FPoint &from) override;
};

}  // namespace pim
