#pragma once

#include "graphics/geometry/fangle.h"
#include "graphics/objects/grnode.h"

namespace pim {

// A node with a direction, placed by an anchor point it can be turned about.
class GrDirectedNode : public GrNode {
public:
    GrDirectedNode(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrNode(picture, origin, width, height)
    {}

    FPoint attachPoint(const FLineSegment &) override { return box.center(); }

    virtual void setDirection(const FPoint &anchor, const FAngle &angle) = 0;
    virtual FPoint *anchorPoint() = 0;

    // Moves the node so that its anchor lands on the point.
    void moveAnchorTo(const FPoint &point) { moveTo(box.origin + point - *anchorPoint()); }

    const FAngle &getDirection() const { return direction; }

protected:
    FAngle direction;
};

}  // namespace pim
