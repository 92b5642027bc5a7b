/*
 * Shows a text node as one of two things: its small drawing while the label is blank, or the label
 * once it has text. labelEdited makes that choice, and boundingBox reads it back from whether the
 * drawing is shown. Hit testing, attaching and centring all start from that box, so they change
 * along with it.
 */
#include "diagram/components/sequence/textnode.h"

#include "diagram/components/knowledge/syntax/labelcharacters.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/hitregion.h"
#include "diagram/image/graph/ficonnector.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grnodeselection.h"

namespace pim {

namespace {

// How far around a drawn text a click still hits it.
constexpr float textHitMargin = 8;
// The label after the right and bottom edges.
constexpr int afterTheNode = 4;

}  // namespace

TextNode::TextNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing) : EditorNode(image, fact, drawing)
{
    setLabelAlign(afterTheNode, afterTheNode);
}

TextNode::TextNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : EditorNode(image, node, copy, fact, drawing)
{
    setLabelAlign(afterTheNode, afterTheNode);
}

void *TextNode::castTo(const std::type_info &type)
{
    return castToSelfOr<TextNode, EditorNode>(this, type);
}

void TextNode::select()
{
    // An existing selection is kept, so a second call adds no second set of handles.
    if (selection()) return;
    EditorComponent::select();
    EditorLabel *label = firstLabel();
    GrPositional *around = label ? static_cast<GrPositional *>(label) : drawing();
    setSelection(new GrNodeSelection(around, handleBrush(), true));
}

void TextNode::show()
{
    EditorNode::show();
    // This has to follow the base class's show, because labelEdited returns early while the node
    // is not shown.
    labelEdited(firstLabel());
}

void TextNode::labelEdited(FILabel *label)
{
    auto *text = dynamic_cast<EditorLabel *>(label);
    if (!shown()) return;
    // A null label, or one that is no EditorLabel, counts as blank and brings the drawing up.
    if (!text || isBlankLabelText(text->text().view()))
        drawing()->show();
    else
        drawing()->hide();
}

FRectangle TextNode::boundingBox()
{
    EditorLabel *label = firstLabel();
    FRectangle box = drawing()->isShown() || !label ? drawing()->getBox() : label->getBox();
    // The box is worked out anew at each call, so it shrinks back when a connector is hidden or
    // its end moves nearer.
    for (FIConnector *record : connectorsTo())
        if (auto *connector = rttiCast<EditorConnector>(record); connector && connector->shown())
            box.include(connector->endPoint());
    for (FIConnector *record : connectorsFrom())
        if (auto *connector = rttiCast<EditorConnector>(record); connector && connector->shown())
            box.include(connector->startPoint());
    return box;
}

int TextNode::contains(const FPoint &point)
{
    if (!shown()) return 0;
    FRectangle box = boundingBox();
    // A label box at 100,50 of 40 by 12 becomes one at 92,42 of 56 by 28. A shown drawing gets no
    // margin.
    if (!drawing()->isShown())
        box = FRectangle(FPoint(box.x() - textHitMargin, box.y() - textHitMargin), box.width + 2 * textHitMargin,
                         box.height + 2 * textHitMargin);
    return box.contains(point) ? 1 : 0;
}

void TextNode::addHitRegion(HitRegion &region)
{
    FRectangle box = boundingBox();
    // The margin is added here even while the drawing is shown, so the region can be wider than
    // what contains accepts.
    box.inflate(textHitMargin, textHitMargin);
    region.add(box);
    EditorNode::addHitRegion(region);
}

FPoint TextNode::attachPoint(const FPoint &toward)
{
    // The box takes in the connector ends, so the centre the segment starts from shifts with them.
    const FRectangle box = boundingBox();
    return box.crossingPoint(FLineSegment(box.center(), toward));
}

FPoint TextNode::center()
{
    return boundingBox().center();
}

}  // namespace pim
