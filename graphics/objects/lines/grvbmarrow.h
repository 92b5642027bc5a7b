#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/attributes/brush.h"
#include "graphics/objects/grobject.h"
#include "graphics/attributes/pen.h"

#include <array>

namespace pim {

// The curved merge arrow between two version boxes of the version tree: a curve bending a fifth
// of its length to the side, with a filled head. Like the parent arrow it is drawn whether or not
// shown and never hit.
class GrVbMArrow : public GrObject {
public:
    GrVbMArrow(GrPicture *picture, const FPoint &from, const FPoint &to);

    using GrObject::draw;
    int draw() override;
    // Draws the same in the background colour; records nothing.
    void erase() override;
    bool contains(const FPoint &) override { return false; }
    // The curve points and the head's base corners.
    FRectangle boundingBox() override;

    void setPen(const Pen *pen) { pen_ = pen; }
    void setBrush(const Brush *brush) { brush_ = brush; }
    // Start, middle, end.
    const VtList<FPoint> &curve() const { return curve_; }
    const VtList<FPoint> &head() const { return head_; }

private:
    void drawWith(const Pen *pen, const Brush *brush);

    const Pen *pen_ = nullptr;
    const Brush *brush_ = nullptr;
    std::array<FPoint, 3> curvePoints_;
    std::array<FPoint, 3> headCorners_;
    VtList<FPoint> curve_;  // views of the points above; the head's closed
    VtList<FPoint> head_;
};

}  // namespace pim
