/*
 * Keeps a bar-shaped node and its one drawn text in step with the transition labels behind it.
 * addLabel remembers the text label and makes this node its verifier; verify then tests an edited
 * text without storing it, commitLabels parses it for storing, and restoreLabels fills it again
 * from the stored parts. The parser finds its target through componentFor, which names this node.
 * Label lookups and clicks lead to that same text label, which is null until one is added.
 */
#include "diagram/components/state/complextransnode.h"

#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "graphics/objects/grnode.h"

#include <algorithm>

namespace pim {

namespace {

// As on transitions, a line feed does not end a name.
constexpr int namesRunOverLines = 1;

}  // namespace

ComplexTransNode::ComplexTransNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing)
    : TransitParser(namesRunOverLines), EditorNode(image, fact, drawing)
{}

ComplexTransNode::ComplexTransNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : TransitParser(namesRunOverLines), EditorNode(image, node, copy, fact, drawing)
{}

void *ComplexTransNode::castTo(const std::type_info &type)
{
    return castToSelfOr<ComplexTransNode, EditorNode>(this, type);
}

std::vector<ExtVerifiedLabel *> ComplexTransNode::textLabels() const
{
    std::vector<ExtVerifiedLabel *> found;
    for (EditorLabel *label : drawnLabelsLastFirst())
        if (ExtVerifiedLabel *text = textLabelOf(label)) found.push_back(text);
    return found;
}

void ComplexTransNode::showLabels()
{
    // The cast picks the show of the label's GrText base; hideLabels does the same for hide.
    for (ExtVerifiedLabel *label : textLabels()) static_cast<GrText *>(label)->show();
}

void ComplexTransNode::hideLabels()
{
    for (ExtVerifiedLabel *label : textLabels()) static_cast<GrText *>(label)->hide();
}

void ComplexTransNode::addLabel(FILabel *label)
{
    // Labels of other types leave textLabel_ alone; if several text labels are added, the last one
    // is the one that commits.
    if (ExtVerifiedLabel *text = textLabelOf(label)) {
        textLabel_ = text;
        text->setVerifier(this);
    }
}

void ComplexTransNode::removeLabel(FILabel *label)
{
    // The pointer is converted to FILabel first, so both sides of the comparison refer to the same
    // base. It is cleared before the base class removes the label, so that no later commit reads a
    // label that has gone.
    if (textLabel_ && static_cast<FILabel *>(textLabel_) == label) textLabel_ = nullptr;
    EditorNode::removeLabel(label);
}

void ComplexTransNode::commitLabels()
{
    if (textLabel_) parseTransitionText(textLabel_->text(), 1);
}

void ComplexTransNode::restoreLabels()
{
    if (textLabel_) showTransitionText(textLabel_);
}

int ComplexTransNode::verify(const String &, const String &text)
{
    // The parser reports success as 0, while a verifier answers 1 for an acceptable text, hence
    // the inversion.
    return parseTransitionText(text, 0) == 0 ? 1 : 0;
}

void ComplexTransNode::copyLabelTexts(EditorComponent *other)
{
    for (FILabel *theirs : other->fiComponent()->labels()) {
        const ExtVerifiedLabel *shown = textLabelOf(theirs);
        if (!shown) continue;
        // Without a text label on the other component, the own texts stay as they are; with
        // several, the last one visited wins.
        for (ExtVerifiedLabel *own : textLabels()) own->setText(shown->text());
    }
}

void ComplexTransNode::placeLabels()
{
    const FRectangle box = drawing()->getBox();
    const FPoint anchor(labelAnchor(box.x(), box.width, labelHAlign()),
                        labelAnchor(box.y(), box.height, labelVAlign()));
    for (ExtVerifiedLabel *label : textLabels()) label->placeAt(anchor);
}

QualSpec ComplexTransNode::qualification()
{
    return QualSpec::ofDiagram(fileInfo());
}

FPoint ComplexTransNode::attachPoint(const FPoint &toward)
{
    const FRectangle box = boundingBox();
    const float right = box.x() + box.width;
    const float bottom = box.y() + box.height;
    // An upright bar 6 wide and 60 high at the origin, with the other end at (50, 20), gives (6,
    // 20); with the other end at (50, 90), y is held at the bar's end and the result is (6, 60). A
    // square box takes the horizontal case below, and a target level with the centre goes to the
    // right or bottom side.
    if (box.width < box.height)
        return FPoint(toward.x < box.center().x ? box.x() : right, std::clamp(toward.y, box.y(), bottom));
    return FPoint(std::clamp(toward.x, box.x(), right), toward.y < box.center().y ? box.y() : bottom);
}

FILabel *ComplexTransNode::labelAt(const FPoint &)
{
    return textLabel_;
}

FILabel *ComplexTransNode::primaryLabel(FILabel *)
{
    return textLabel_;
}

FILabel *ComplexTransNode::secondaryLabel(FILabel *)
{
    return textLabel_;
}

}  // namespace pim
