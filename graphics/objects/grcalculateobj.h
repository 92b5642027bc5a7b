#pragma once

#include "graphics/objects/grnode.h"

namespace pim {

// A node whose outline (points or segments) is computed from its box, and computed again
// whenever the box changes. Each subclass's constructor makes its outline and calculates it once.
class GrCalculateObj : public GrNode {
public:
    GrCalculateObj(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrNode(picture, origin, width, height)
    {}

    // Moving and resizing keep the box's own meaning even where a shape reads setBox's rectangle
    // in another form (the overlapping rectangle takes its outer bounds there).
    void moveTo(const FPoint &origin) override { replaceBox(FRectangle(origin, box.width, box.height)); }
    int setBox(const FRectangle &rectangle) override { return replaceBox(rectangle); }
    void setSize(float width, float height) override { replaceBox(FRectangle(box.origin, width, height)); }

    virtual void calculate() = 0;

protected:
    int replaceBox(const FRectangle &rectangle);
};

}  // namespace pim
