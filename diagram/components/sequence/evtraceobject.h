#pragma once

// An object of a sequence diagram with its lifeline ("etd_object"). In the "UML" look its head
// is a box around the name, at least 120 wide; in the plain look the head is the name's own
// box with the margin below it. Messages that point at the head (creation messages) end on the
// head's centre line, level with the name, and move with the head when it is laid out anew.
//
// While the node's box changes the ends at the head stay where they are (clipHeadEnds 0);
// the head's layout then carries them by the offset of its centre and bottom (moveHeadEnds).

#include "diagram/components/sequence/evtracenode.h"

namespace pim {

class EvTraceObject : public EvTraceNode {
public:
    using EvTraceNode::EvTraceNode;
    void *castTo(const std::type_info &type) override;

    FPoint attachPoint(const FPoint &toward) override;
    FPoint connectionPoint(const FPoint &wanted, int side) override;
    void setBox(const FRectangle &box) override;
    void layoutHead() override;

    // The margin around the name inside the head box.
    virtual float headMargin() { return 16.0f; }
    // The second part's box in the "UML" look, else the name's box grown by the margin below.
    FRectangle headBox();
    // Within 1 beside the box and at least 1 above its bottom; no upper limit.
    static bool inHeadRegion(const FRectangle &box, const FPoint &point);
    // The ends at the old head box go by its centre and bottom offset to the new one, which
    // becomes the old one.
    void moveHeadEnds(const FRectangle &box);

    const FRectangle &lastHeadBox() const { return lastHeadBox_; }
    int clipHeadEnds() const { return clipHeadEnds_; }

private:
    FRectangle headBoxIn(const Outline &shape);

    FRectangle lastHeadBox_;
    int clipHeadEnds_ = 1;
};

}  // namespace pim
