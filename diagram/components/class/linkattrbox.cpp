/*
 * Shows a set of hidden attribute nodes as one editable text and turns the edited text back into
 * nodes. Preparing sorts the nodes and joins their texts into the single label; committing reads
 * that label again through the inherited attribute parser, for which the box supplies a node per
 * name and the qualifier. The apply argument decides whether a parse writes the nodes or only
 * checks the text.
 */
#include "diagram/components/class/linkattrbox.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/filabel.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/grrecthorline.h"

#include <string>

namespace pim {

namespace {

// Room between the dividing line and the text.
constexpr float textGap = 2;

// The label that names what a connector starts at: a node's first one, or the one a
// segment's connector gives for the origin.
FILabel *nameLabelOf(EditorComponent *start)
{
    if (auto *segment = rttiCast<EditorSegment>(start)) return segment->connector()->labelAt(FPoint(0, 0));
    const FIComponent *record = start ? start->fiComponent() : nullptr;
    return record && !record->labels().isEmpty() ? record->labels().first() : nullptr;
}

}  // namespace

LinkAttrBox::LinkAttrBox(FIFileInfo *image, const CompFact *fact, GrNode *drawing) : EdNonosNode(image, fact, drawing)
{
    setTextMargin();
}

LinkAttrBox::LinkAttrBox(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : EdNonosNode(image, node, copy, fact, drawing)
{
    setTextMargin();
}

void *LinkAttrBox::castTo(const std::type_info &type)
{
    if (isClass<LinkAttrBox>(type)) return this;
    // The parser is a second base at its own address, so the pointer must be converted before it
    // becomes a void pointer.
    if (isClass<OmtAttrParser>(type)) return static_cast<OmtAttrParser *>(this);
    return EdNonosNode::castTo(type);
}

// Set by the constructors, once the compartments exist: the base builds them before this
// class is there to be asked.
void LinkAttrBox::setTextMargin()
{
    auto *divided = dynamic_cast<GrRectHorLine *>(drawing());
    // With the line at offset 12 the margin is 14; a drawing without a dividing line leaves just
    // the gap of 2.
    setMargins(0, (divided ? divided->lineOffset() : 0) + textGap);
}

void LinkAttrBox::addLabel(FILabel *label)
{
    auto *text = dynamic_cast<EditorLabel *>(label);
    if (!text) return;
    setLabel(0, text);
    // Any other editor label is placed too, but does not get the box as its verifier.
    if (auto *verified = dynamic_cast<ExtVerifiedLabel *>(label)) verified->setVerifier(this);
}

void LinkAttrBox::prepare()
{
    EdNonosNode::prepare();
    EditorLabel *text = firstLabel();
    if (!text) return;
    // Must come before the join, since the order of the nodes becomes the order of the attributes
    // in the text.
    sortByIndex();
    std::string joined;
    for (ReuseNono *node : hiddenNodes()) appendText(joined, node);
    text->setText(String(joined));
}

void LinkAttrBox::commit()
{
    EdNonosNode::commit();
    commitAttributes();
}

int LinkAttrBox::commitAttributes()
{
    EditorLabel *text = firstLabel();
    return text ? rebuildFrom(text->text()) : 0;
}

int LinkAttrBox::rebuild(const String &text, int apply)
{
    unsigned pos = 0;
    // Each accepted parse moves the position on; the first refusal ends the loop, and an empty
    // text is accepted without any parse.
    while (pos < text.length())
        if (parse(text, pos, apply) != 0) {
            ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
            return -1;
        }
    return 0;
}

FIComponent *LinkAttrBox::rowFor(const String &name)
{
    EditorCoNode *node = reuseOrCreate(name, "link_attrib", "de");
    return node ? node->fiComponent() : nullptr;
}

QualSpec LinkAttrBox::qualifier()
{
    const VtList<FIConnector> &incoming = connectorsTo();
    auto *connector = incoming.isEmpty() ? nullptr : rttiCast<EditorConnector>(incoming.first());
    FILabel *name = connector ? nameLabelOf(connector->fromComponent()) : nullptr;
    if (!name || name->itemRefs().isEmpty()) return QualSpec();
    return QualSpec(name->itemRefs().first());
}

}  // namespace pim
