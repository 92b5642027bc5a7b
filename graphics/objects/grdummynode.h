#pragma once

#include "graphics/objects/grnode.h"

namespace pim {

// Draws nothing: an invisible end for lines and labels.
class GrDummyNode : public GrNode {
public:
    explicit GrDummyNode(GrPicture *picture) : GrNode(picture, FPoint(), 0, 0) {}
    GrDummyNode(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrNode(picture, origin, width, height)
    {}

    void drawShape(const Pen *, const Brush *) override {}
};

}  // namespace pim
