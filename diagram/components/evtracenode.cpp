/*
 * Draws a node as a vertical line with a head, the first and second parts of a composite drawing,
 * and lets connectors end on the line. An end is sought level with the far point, on the line or
 * at the border of a connected box lying there. A new box goes to the line first, and then the
 * head is laid out.
 */
#include "diagram/components/evtracenode.h"

#include "diagram/components/core/labident.h"
#include "diagram/components/core/labpunctuation.h"
#include "diagram/components/core/typevocabulary.h"
#include "diagram/components/editorconnector.h"
#include "diagram/components/editorlabel.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficonnectednode.h"
#include "diagram/image/ficonnector.h"
#include "diagram/image/figraphcomponent.h"
#include "graphics/flinesegment.h"
#include "graphics/grcomposite.h"

namespace pim {

namespace {

const ItemTypeWord classItem = "cl";

// Whether the label's first reference names a class.
bool namesClassFirst(const FILabel *label)
{
    const VtList<FICompItemRef> &itemRefs = label->itemRefs();
    return !itemRefs.isEmpty() && itemRefs.first()->initialType() == classItem;
}

// Whether an identifier is followed by a ":".
bool hasNameColon(const String &text)
{
    // The "/" ends the name as well, so "a/b:" has no name colon, while "a:Car" has one.
    LabIdent name(1, ":/");
    LabPunctuation colon(1, ':');
    unsigned pos = 0;
    return name.match(text, pos) == 0 && colon.match(text, pos) == 0;
}

}  // namespace

void *EvTraceNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EvTraceNode, NameTypeNode>(this, type);
}

GrPositional *EvTraceNode::linePart() const
{
    auto *composite = dynamic_cast<GrComposite *>(drawing());
    return composite && !composite->parts().isEmpty() ? composite->parts().first() : nullptr;
}

GrPositional *EvTraceNode::headPart() const
{
    auto *composite = dynamic_cast<GrComposite *>(drawing());
    return composite && composite->parts().count() > 1 ? composite->parts()[1] : nullptr;
}

FRectangle EvTraceNode::labelBox() const
{
    const EditorLabel *label = firstLabel();
    return label ? label->getBox() : FRectangle();
}

String EvTraceNode::displayText()
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    if (labels.isEmpty()) return String();
    const String text = labels.first()->value();
    // A bare class reference "Car" is shown as ":Car"; "a:Car" already has its name and is left as
    // it is.
    if (namesClassFirst(labels.first()) && !hasNameColon(text)) return String(":") + text;
    return text;
}

void EvTraceNode::restoreLabels()
{
    if (EditorLabel *label = firstLabel()) label->setText(displayText());
}

FPoint EvTraceNode::connectionPoint(const FPoint &wanted, int)
{
    GrPositional *line = linePart();
    // Without a line part, the middle of the node's whole box serves as the line.
    const FRectangle box = line ? line->getBox() : boundingBox();
    const float x = box.x() + box.width / 2;
    return FLineSegment(FPoint(x, box.y()), FPoint(x, box.y() + box.height)).nearestPoint(wanted);
}

// The line a message is drawn to arrives level with the far point: the line's own crossing
// from its centre would put every message end at the lifeline's middle.
FPoint EvTraceNode::attachPoint(const FPoint &toward)
{
    const FPoint at = EvTraceNode::connectionPoint(toward, 1);
    const VtList<FIConnectedNode> &onThis = fiGraphComponent()->connectedNodes();
    // Searched from the last connected node backwards, so where boxes overlap the later one is
    // taken.
    for (int i = onThis.count() - 1; i >= 0; --i) {
        auto *node = rttiCast<EGraphNode>(onThis[i]);
        if (!node || !node->shown() || !node->contains(at)) continue;
        const FPoint side = node->attachPoint(toward);
        const FRectangle box = node->boundingBox();
        // An x strictly inside the box means that its top or bottom was met, so the end goes to
        // the centre instead. With a box from 90 to 110, a side.x of 110 is the right border and
        // is kept.
        if (side.x > box.x() && side.x < box.x() + box.width) return FPoint(center().x, at.y);
        return FPoint(side.x, at.y);
    }
    return at;
}

// The boxes on the line have followed it: the message ends meet them again, once.
void EvTraceNode::updateAttached()
{
    EditorComponent::updateAttached();
    if (!fiGraphComponent()->connectedNodes().isEmpty()) refreshConnectorEnds();
}

void EvTraceNode::show()
{
    layoutHead();
    NameTypeNode::show();
}

void EvTraceNode::setLineBox(const FRectangle &box)
{
    if (GrPositional *line = linePart()) line->setBox(box);
    // Qualified, since a plain setBox here would be this class's own and call setLineBox again
    // without end.
    NameTypeNode::setBox(box);
}

void EvTraceNode::setBox(const FRectangle &box)
{
    setLineBox(box);
    layoutHead();
}

}  // namespace pim
