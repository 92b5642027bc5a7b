#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/attributes/brush.h"
#include "graphics/objects/grobject.h"
#include "graphics/attributes/pen.h"

#include <array>

namespace pim {

// The straight parent arrow between two version boxes of the version tree, with a filled head.
// The tree area never shows it: it is drawn whether or not shown, and never hit.
class GrVbArrow : public GrObject {
public:
    static constexpr float headLength = 10;
    static constexpr float headHalfWidth = 3.5f;

    GrVbArrow(GrPicture *picture, const FPoint &from, const FPoint &to);

    using GrObject::draw;
    int draw() override;
    // Draws the same in the background colour and records the box as damage.
    void erase() override;
    bool contains(const FPoint &) override { return false; }
    FRectangle boundingBox() override { return FRectangle(from_, to_); }

    // Null clears.
    void setPen(const Pen *pen) { pen_ = pen; }
    void setBrush(const Brush *brush) { brush_ = brush; }
    const FPoint &from() const { return from_; }
    const FPoint &to() const { return to_; }
    // The tip, the two base corners and the tip again, closed.
    const VtList<FPoint> &head() const { return head_; }

    // The head at `to` on the line arriving from `from`: the tip and the two base corners.
    static std::array<FPoint, 3> headCorners(const FPoint &from, const FPoint &to);

private:
    void drawWith(const Pen *pen, const Brush *brush);

    FPoint from_;
    FPoint to_;
    const Pen *pen_ = nullptr;
    const Brush *brush_ = nullptr;
    std::array<FPoint, 3> headCorners_;
    VtList<FPoint> head_;  // a view of the corners, closed
};

}  // namespace pim
