/*
 * Parses a 'name : type' label with one routine for both checking and storing: verify runs it
 * without storing, commitLabels with store set. The two meet in checkLabel, which raises the
 * message on refusal. Between edits storedText_ carries the state: while the label still shows
 * that text, a commit does nothing.
 */
#include "diagram/components/nodes/nametypenode.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

namespace {

const ItemTypeWord dataElement = "de";
using componentwords::classItem;

}  // namespace

void *NameTypeNode::castTo(const std::type_info &type)
{
    return castToSelfOr<NameTypeNode, EditorNode>(this, type);
}

int NameTypeNode::parseLabel(const String &text, unsigned &pos, int store)
{
    // Parsing moves a copy, so a refusal leaves the caller's pos where it was.
    unsigned p = pos;
    LabIdent name(1, ":/");
    LabIdent typeName(1, ":/");
    LabPunctuation colon(1, ':');
    const bool named = p < text.length() && name.match(text, p) == 0;
    const bool hasColon = p < text.length() && colon.match(text, p) == 0;
    bool typed = false;
    // With "count:" the colon ends the text, so no type is tried and the text passes; "a:b:c"
    // stops at the second colon and is refused below.
    if (hasColon && p < text.length()) {
        if (typeName.match(text, p) != 0) return -1;
        typed = true;
    }
    if (p != text.length()) return -1;
    if (store) {
        EditorLabel *label = firstLabel();
        if (!label) return -1;
        // The old references go first, so none to a former name or type stays beside the new ones.
        label->deleteItemRefs();
        label->setValue(String(text.view().substr(pos, p - pos)));
        const LabelFact *labelFact = fact() ? fact()->findLabelFact(label->type()) : nullptr;
        if (named) makeDirectRef(label, labelFact, dataElement, name.start(), name.length());
        if (typed) makeDirectRef(label, labelFact, classItem, typeName.start(), typeName.length());
    }
    pos = p;
    return 0;
}

int NameTypeNode::checkLabel(const String &text, int store)
{
    unsigned pos = 0;
    // parseLabel is virtual; the test on pos also refuses a text that an override took only in
    // part.
    if (parseLabel(text, pos, store) == 0 && pos == text.length()) return 0;
    ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
    return -1;
}

int NameTypeNode::verify(const String &, const String &text)
{
    return checkLabel(text, 0) == 0 ? 1 : 0;
}

void NameTypeNode::commitLabels()
{
    EditorLabel *label = firstLabel();
    if (!label || label->text() == storedText_) return;
    // A refused text leaves storedText_ as it was, so the next commit checks the label again.
    if (checkLabel(label->text(), 1) == 0) storedText_ = label->text();
}

void NameTypeNode::restoreLabels()
{
    if (EditorLabel *label = firstLabel()) label->EditorLabel::restoreText();
    noteStoredText();
}

void NameTypeNode::noteStoredText()
{
    if (EditorLabel *label = firstLabel()) storedText_ = label->text();
}

void NameTypeNode::addLabel(FILabel *label)
{
    if (auto *verified = dynamic_cast<ExtVerifiedLabel *>(label)) verified->setVerifier(this);
}

}  // namespace pim
