#include "diagram/components/sequence/evtraceobject.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/geometry/flinesegment.h"
#include "graphics/objects/grpositional.h"

#include <algorithm>
#include <limits>

namespace pim {

namespace {

// The head box of the "UML" look is at least this wide, and this much wider than the name.
constexpr float minimumHeadWidth = 120.0f;
constexpr float headWidthAllowance = 16.0f;

float bottomOf(const FRectangle &box)
{
    return box.y() + box.height;
}

}  // namespace

void *EvTraceObject::castTo(const std::type_info &type)
{
    return castToSelfOr<EvTraceObject, EvTraceNode>(this, type);
}

FRectangle EvTraceObject::headBox()
{
    return headBoxIn(outline());
}

FRectangle EvTraceObject::headBoxIn(const Outline &shape)
{
    if (shape.headBox) return *shape.headBox;
    FRectangle box = labelBox();
    box.height += headMargin();
    return box;
}

bool EvTraceObject::inHeadRegion(const FRectangle &box, const FPoint &point)
{
    return point.x > box.x() - 1 && point.x < box.x() + box.width + 1 && bottomOf(box) - point.y >= 1;
}

void EvTraceObject::moveHeadEnds(const FRectangle &box)
{
    const FRectangle old = lastHeadBox_;
    const FPoint offset(box.center().x - old.center().x, bottomOf(box) - bottomOf(old));
    const FIGraphComponent *record = fiGraphComponent();
    const VtList<FIConnector> &ending = record->connectorsTo();
    for (int i = ending.count() - 1; i >= 0; --i)
        if (auto *connector = rttiCast<EditorConnector>(ending[i]);
            connector && connector->shown() && inHeadRegion(old, connector->endPoint()))
            connector->setEndPoint(connector->endPoint() + offset);
    const VtList<FIConnector> &starting = record->connectorsFrom();
    for (int i = starting.count() - 1; i >= 0; --i)
        if (auto *connector = rttiCast<EditorConnector>(starting[i]);
            connector && connector->shown() && inHeadRegion(old, connector->startPoint()))
            connector->setStartPoint(connector->startPoint() + offset);
    lastHeadBox_ = box;
}

void EvTraceObject::layoutHead()
{
    GrPositional *head = headPart();
    if (!head) {
        moveHeadEnds(headBox());
        return;
    }
    const FRectangle name = labelBox();
    const float margin = headMargin();
    const float width = std::max(name.width + headWidthAllowance, minimumHeadWidth);
    const FRectangle box(FPoint(name.center().x - width / 2, name.y() - margin), width, name.height + 2 * margin);
    head->setBox(box);
    moveHeadEnds(box);
}

// A message level with the head meets the head's border on its way to the head's centre line.
// Both head tests need the level at least 1 above the head's bottom, so from the bottom on the
// line alone decides; not so in the plain look, whose head is the name, which moves uncounted.
FPoint EvTraceObject::attachPoint(const FPoint &toward)
{
    if (FPoint free; atFreeLevel(toward.y, free)) return free;
    const Outline &shape = outline();
    const FRectangle head = headBoxIn(shape);
    const FPoint onCentreLine(head.center().x, toward.y);
    if (inHeadRegion(head, onCentreLine) || inHeadRegion(head, toward))
        return head.crossingPoint(FLineSegment(onCentreLine, toward));
    return attachToLine(shape, toward, shape.headBox ? bottomOf(head) : std::numeric_limits<float>::infinity());
}

FPoint EvTraceObject::connectionPoint(const FPoint &wanted, int side)
{
    if (FPoint free; clipHeadEnds_ && atFreeLevel(wanted.y, free)) return free;
    if (!clipHeadEnds_) return inHeadRegion(lastHeadBox_, wanted) ? wanted : EvTraceNode::connectionPoint(wanted, side);
    const Outline &shape = outline();
    const FRectangle head = headBoxIn(shape);
    if (!inHeadRegion(head, wanted)) return shape.centreLine.nearestPoint(wanted);
    const FRectangle name = labelBox();
    const float y = std::min(std::max(wanted.y, name.y()), bottomOf(name) + headMargin());
    return FPoint(head.center().x, y);
}

void EvTraceObject::setBox(const FRectangle &box)
{
    lastHeadBox_ = headBox();
    clipHeadEnds_ = 0;
    setLineBox(box);
    clipHeadEnds_ = 1;
    layoutHead();
}

}  // namespace pim
