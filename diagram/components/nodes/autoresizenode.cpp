#include "diagram/components/nodes/autoresizenode.h"

#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/image/graph/ficonnector.h"

#include <algorithm>

namespace pim {

void *AutoResizeNode::castTo(const std::type_info &type)
{
    return castToSelfOr<AutoResizeNode, EditorNode>(this, type);
}

void AutoResizeNode::moveTo(const FPoint &point)
{
    EditorNode::moveTo(point);
    resizeToLabels(2);
}

void AutoResizeNode::setBox(const FRectangle &box)
{
    EditorNode::setBox(box);
    resizeToLabels(2);
}

void AutoResizeNode::fitBox(int mode, const FPoint &origin, float width, float height, float marginX, float marginY)
{
    if (const NodeConoFact *fact = nodeFact()) {
        width = std::max(width, float(fact->defaultWidth));
        height = std::max(height, float(fact->defaultHeight));
    }
    if (mode == 0) {
        width = std::max(width, this->width());
        height = std::max(height, this->height());
    } else if (mode == 1) {
        const FRectangle span = connectorSpan(marginX, marginY);
        width = std::max(width, span.width);
        height = std::max(height, span.height);
    }
    EditorNode::setBox(FRectangle(origin, width, height));
}

namespace {

// The span [low, high] reaches the coordinate: a lower one becomes its low end, a higher one
// its high end with the margin beyond.
void reach(float &low, float &high, float coordinate, float margin)
{
    if (coordinate < low) low = coordinate;
    if (coordinate > high) high = coordinate + margin;
}

}  // namespace

FRectangle AutoResizeNode::connectorSpan(float marginX, float marginY)
{
    const FPoint origin = position();
    float left = origin.x, right = origin.x, top = origin.y, bottom = origin.y;
    // Only a straight end segment needs the node to reach it: a slanting one meets the node
    // wherever the box is, and reaching its end on the border would make a node wider by the
    // margin at the next layout once a move had made one of its lines slant.
    const auto reachEnd = [&](const EditorSegment *segment, const FPoint &end) {
        if (!segment) return;
        if (segment->isVertical()) reach(left, right, end.x, marginX);
        if (segment->isHorizontal()) reach(top, bottom, end.y, marginY);
    };
    for (FIConnector *record : connectorsTo())
        if (auto *connector = rttiCast<EditorConnector>(record))
            reachEnd(connector->lastSegment(), connector->endPoint());
    for (FIConnector *record : connectorsFrom())
        if (auto *connector = rttiCast<EditorConnector>(record))
            reachEnd(connector->firstSegment(), connector->startPoint());
    return FRectangle(FPoint(left, top), right - left, bottom - top);
}

}  // namespace pim
