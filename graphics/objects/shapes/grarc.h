#pragma once

#include "graphics/objects/grnode.h"

namespace pim {

// An ellipse filling its box.
class GrArc : public GrNode {
public:
    GrArc(GrPicture *picture, const FPoint &origin, float width, float height) : GrNode(picture, origin, width, height)
    {}

    bool contains(const FPoint &point) override;
    // The segment is meant to start at the centre.
    FPoint attachPoint(const FLineSegment &segment) override;
    void drawShape(const Pen *pen, const Brush *brush) override;

private:
    bool isCircle() const;
};

}  // namespace pim
