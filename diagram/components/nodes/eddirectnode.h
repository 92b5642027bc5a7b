#pragma once

// A segment node drawn as a directed arrow that starts at its placement (its anchor) and points
// along its segment; its position is that anchor. Its labels stand above or below the anchor,
// flipped to the side where they stay readable for the arrow's direction. The base of the
// propagation arrows and of the messages of collaboration diagrams.

#include "diagram/components/framework/edsegmnode.h"

namespace pim {

class GrDirectedNode;

class EdDirectNode : public EdSegmNode {
public:
    using EdSegmNode::EdSegmNode;
    void *castTo(const std::type_info &type) override;

    // The arrow goes to the placement, turned along the segment; the connector ends at it and
    // the labels follow.
    void followOwner() override;
    // The anchor goes to the point, then the node takes its new placement (and turns again).
    void moveTo(const FPoint &point) override;
    void placeLabels() override;
    FPoint position() override;

    // The label's vertical alignment for an arrow of the direction (radians): a label on top
    // (0) goes below (2) for the directions 0 and from half a turn on, one below goes on top
    // beyond half a turn.
    static int flippedAlignment(int vertical, float direction);

    GrDirectedNode *arrow() const;
};

}  // namespace pim
