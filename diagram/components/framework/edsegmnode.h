#pragma once

// A connected node that sits on a connector segment and keeps its place relative to it when the
// segment moves, stretches or turns. The place is a share of the segment vector (along: 0 at
// the start vertex, 1 at the end) and a signed distance from the segment's line (across:
// positive to the left of the direction from start to end, y pointing down):
//
//     origin = S + along * (dx, dy) + across / |d| * (dy, -dx)
//
// On a degenerate segment (start and end within 0.0001) the node keeps along and lies across
// to the right of the start: (S.x + across, S.y).

#include "diagram/components/framework/editorconode.h"

namespace pim {

class EditorSegment;

class EdSegmNode : public EditorCoNode {
public:
    using EditorCoNode::EditorCoNode;
    void *castTo(const std::type_info &type) override;

    // The node goes to its placement; its labels and the connector ends at it follow.
    void followOwner() override;
    void takePlacement() override;

    // The owner as a segment; null when it is something else.
    EditorSegment *segment() const;
    // The segment's end point less its start vertex; (0, 0) off a segment.
    FPoint segmentVector() const;
    FPoint placementPoint() const;

    float along() const { return along_; }
    float across() const { return across_; }
    // Splitting and merging segments hand the node over with a new share.
    void setAlong(float along) { along_ = along; }

private:
    float along_ = 0;
    float across_ = 0;
};

}  // namespace pim
