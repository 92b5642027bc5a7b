/*
 * Keeps an arrow, its connector ends and its labels together when its segment changes or the node
 * is moved. followOwner() takes the anchor from the placement, while moveTo() goes the other way
 * and derives the placement from the new anchor.
 */
#include "diagram/components/nodes/eddirectnode.h"

#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/framework/editorlabel.h"
#include "graphics/geometry/fangle.h"
#include "graphics/objects/grdirectednode.h"

namespace pim {

void *EdDirectNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EdDirectNode, EdSegmNode>(this, type);
}

GrDirectedNode *EdDirectNode::arrow() const
{
    return static_cast<GrDirectedNode *>(drawing());
}

FPoint EdDirectNode::position()
{
    return *arrow()->anchorPoint();
}

void EdDirectNode::followOwner()
{
    if (!segment()) return;
    const FPoint d = segmentVector();
    const FPoint anchor = placementPoint();
    // Read before the arrow changes, since position() is the arrow's live anchor and the connector
    // ends move by the difference.
    const FPoint old = position();
    arrow()->setDirection(anchor, FAngle(d.x, d.y));
    moveConnectorEnds(anchor - old);
    placeLabels();
}

void EdDirectNode::moveTo(const FPoint &point)
{
    const FPoint old = position();
    if (point == old) return;
    arrow()->moveAnchorTo(point);
    moveConnectorEnds(point - old);
    takePlacement();
}

int EdDirectNode::flippedAlignment(int vertical, float direction)
{
    // AlignStart becomes AlignEnd at direction 0 but stays at a quarter turn. The second threshold
    // lies just above half a turn, so at half a turn both alignments give AlignEnd.
    if (vertical == AlignStart && (direction == 0 || direction >= 3.141592653589793)) return AlignEnd;
    if (vertical == AlignEnd && direction >= 3.1415927727990827) return AlignStart;
    return vertical;
}

void EdDirectNode::placeLabels()
{
    const std::vector<EditorLabel *> labels = drawnLabelsLastFirst();
    if (labels.empty()) return;
    // The first label in the list decides the vertical side for all of them.
    const LabelFact *lastFact = labels.front()->labelFact();
    const int vertical = flippedAlignment(lastFact ? lastFact->vAlign : AlignCentre, arrow()->getDirection().radians());
    const FPoint anchor = position();
    float y = anchor.y;
    if (vertical == AlignStart) y += labelGap();
    if (vertical == AlignEnd) y -= labelGap();
    for (EditorLabel *label : labels) {
        label->setAlignment(label->horizontalAlignment(), vertical);
        label->placeAt(FPoint(anchor.x, y));
    }
}

}  // namespace pim
