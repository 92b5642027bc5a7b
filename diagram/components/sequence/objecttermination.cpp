#include "diagram/components/sequence/objecttermination.h"

#include <cmath>

namespace pim {

namespace {

// Coordinates that differ by less than this are the same point.
bool samePoint(const FPoint &a, const FPoint &b)
{
    constexpr float tolerance = 0.0001f;
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

}  // namespace

void *ObjectTermination::castTo(const std::type_info &type)
{
    return castToSelfOr<ObjectTermination, EdNodeNode>(this, type);
}

FPoint ObjectTermination::terminationPoint()
{
    EGraphNode *on = host();
    if (!on) return position();
    const FRectangle box = on->boundingBox();
    return FPoint(box.x() + box.width / 2 - width() / 2, box.y() + box.height);
}

void ObjectTermination::show()
{
    EGraphNode::show();
    EditorCoNode::moveTo(terminationPoint());
    placed_ = 1;
}

void ObjectTermination::moveTo(const FPoint &point)
{
    if (!placed_) return;
    const FPoint end = terminationPoint();
    if (samePoint(point, end)) {
        EditorCoNode::moveTo(point);
        setWantedPosition(point);
    } else if (samePoint(point, position())) {
        EditorCoNode::moveTo(end);
        setWantedPosition(point);
    } else if (EGraphNode *on = host()) {
        on->moveTo(on->position() + (point - end));
    }
}

// Whatever the change of the lifeline, the cross goes to its end: asking moveTo for the old
// offset would drag the lifeline again when its top and height change together.
void ObjectTermination::followOwner()
{
    if (!placed_ || !host()) return;
    const FPoint end = terminationPoint();
    EditorCoNode::moveTo(end);
    setWantedPosition(end);
}

void ObjectTermination::connectedNodesChanged()
{
    if (EGraphNode *on = host()) on->connectedNodesChanged();
    EdNodeNode::connectedNodesChanged();
}

}  // namespace pim
