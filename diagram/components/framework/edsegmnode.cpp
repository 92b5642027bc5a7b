/*
 * Keeps a node in place relative to a connector segment by storing that place as two numbers
 * instead of as a point. takePlacement turns the node's current position into the pair, and
 * placementPoint turns the pair back into a position whenever the segment has changed. Off a
 * segment both leave the node where it is.
 */
#include "diagram/components/framework/edsegmnode.h"

#include "diagram/components/framework/editorsegment.h"

#include <cmath>

namespace pim {

namespace {

bool isDegenerate(const FPoint &vector)
{
    return std::fabs(vector.x) < 0.0001f && std::fabs(vector.y) < 0.0001f;
}

}  // namespace

void *EdSegmNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EdSegmNode, EditorCoNode>(this, type);
}

EditorSegment *EdSegmNode::segment() const
{
    return rttiCast<EditorSegment>(component());
}

FPoint EdSegmNode::segmentVector() const
{
    const EditorSegment *owner = segment();
    return owner ? owner->endPoint() - owner->vertex() : FPoint(0, 0);
}

FPoint EdSegmNode::placementPoint() const
{
    const EditorSegment *owner = segment();
    if (!owner) return FPoint(0, 0);
    const FPoint start = owner->vertex();
    const FPoint d = segmentVector();
    // Too short a vector has no usable direction and would make the division below blow up.
    if (isDegenerate(d)) return FPoint(start.x + across_, start.y);
    const float e = across_ / std::sqrt(d.x * d.x + d.y * d.y);
    return FPoint(start.x + d.x * along_ + d.y * e, start.y + d.y * along_ - d.x * e);
}

// A plain move of the node: following takes no new placement.
void EdSegmNode::followOwner()
{
    if (segment()) EGraphNode::moveTo(placementPoint());
}

// With S (0,0), d (10,0) and the node at (5,-3), along becomes 50/100 = 0.5 and across 30/10 = 3;
// placementPoint gives (5,-3) back.
void EdSegmNode::takePlacement()
{
    const EditorSegment *owner = segment();
    if (!owner) return;
    const FPoint d = segmentVector();
    const FPoint q = position() - owner->vertex();
    if (isDegenerate(d)) {
        across_ = q.x;
    } else {
        along_ = (q.x * d.x + q.y * d.y) / (d.x * d.x + d.y * d.y);
        across_ = (q.x * d.y - q.y * d.x) / std::sqrt(d.x * d.x + d.y * d.y);
    }
    // Matters on a degenerate segment: q.y was not kept, so the node drops to the start's y.
    followOwner();
}

}  // namespace pim
