/*
 * Parses message texts part by part and keeps the message's arrowhead in step with its direction
 * and kind. An edited text first passes verify(), which parses it without storing anything;
 * commitLabels() parses the shown text again with references on, and that pass rewrites the label,
 * its item references and the two text properties. Both go through checkText() and parseText(),
 * which hands the action to parseResult() and then to parseCall(). The arrowhead depends on
 * arrowMade_: setUpArrow() does nothing while it is set, and removeArrow() clears it.
 */
#include "diagram/components/collaboration/edmessage.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/syntax/actiontoken.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/syntax/predguardtoken.h"
#include "diagram/components/knowledge/syntax/seqexprtoken.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/lines/grhalfstickarrow.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grtriangle.h"

namespace pim {

namespace {

using componentwords::messageDirection;
using componentwords::messageType;
const PropertyNameWord predecessors = "msg_pred";
const PropertyNameWord sequenceExpression = "msg_seq_expr";

// The arrowhead of a kind of message, s by s.
GrLineSymbol *arrowFor(GrPicture *picture, const String &kind, float s)
{
    if (kind == "nested") return new GrTriangle(picture, s, s);
    if (kind == "flat") return new GrFullStickArrow(picture, s, s);
    // Any other kind ends here, an empty property included.
    return new GrHalfStickArrow(picture, s, s);
}

// A predecessor part or a sequence part as a property: its text, or no property.
void storePart(FIPart *part, const String &name, const LabToken &token, bool present, const String &text)
{
    if (present)
        part->setProperty(name, token.matchedText(text).strip());
    else
        part->removeProperty(name);
}

}  // namespace

void *EdMessage::castTo(const std::type_info &type)
{
    return castToSelfOr<EdMessage, EdPropagation>(this, type);
}

int EdMessage::verify(const String &, const String &text)
{
    // checkText() answers 0 for an accepted text, so the result is turned round: nonzero means
    // accepted.
    return checkText(text, 0) == 0;
}

void EdMessage::commitLabels()
{
    if (EditorLabel *label = firstLabel()) checkText(label->text(), 1);
}

void EdMessage::restoreLabels()
{
    // The qualified call runs EditorLabel's own restore even when the label's class overrides it.
    if (EditorLabel *label = firstLabel()) label->EditorLabel::restoreText();
}

void EdMessage::prepare()
{
    EdPropagation::prepare();
    setUpArrow();
}

void EdMessage::addLabel(FILabel *label)
{
    if (auto *verified = dynamic_cast<ExtVerifiedLabel *>(label)) verified->setVerifier(this);
}

int EdMessage::adoptGeometry(EGraphNode *other)
{
    if (auto *message = rttiCast<EdMessage>(other)) {
        // The old arrowhead has to go first, since setUpArrow() returns at once while arrowMade_
        // is set.
        removeArrow();
        setProperty(messageDirection, message->getProperty(messageDirection));
        setProperty(messageType, message->getProperty(messageType));
        setUpArrow();
    }
    return EdPropagation::adoptGeometry(other);
}

void EdMessage::removeArrow()
{
    GrLabeledLine &line = propagation()->line();
    GrLineSymbol *start = line.startSymbol();
    GrLineSymbol *end = line.endSymbol();
    // Both ends are detached before the deletes, so the line never holds a freed symbol.
    // setUpArrow() fills only one end; deleting a null pointer for the other does nothing.
    line.setStartSymbol(nullptr);
    line.setEndSymbol(nullptr);
    delete start;
    delete end;
    arrowMade_ = 0;
}

void EdMessage::setUpArrow()
{
    if (arrowMade_) return;
    arrowMade_ = 1;
    GrPropagation *arrow = propagation();
    GrLineSymbol *symbol = arrowFor(arrow->picture(), getProperty(messageType), float(nodeFact()->defaultHeight));
    symbol->setPen(arrow->pen());
    symbol->setBrush(arrow->brush());
    if (getProperty(messageDirection) == "forward")
        arrow->line().setEndSymbol(symbol);
    else
        arrow->line().setStartSymbol(symbol);
    // adoptGeometry() can replace the arrowhead of a line that is already shown, and the new
    // symbol must then be shown too.
    if (arrow->line().isShown()) symbol->show();
}

int EdMessage::checkText(const String &text, int withReferences)
{
    unsigned pos = 0;
    if (parseText(text, pos, withReferences) == 0) return 0;
    ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
    return -1;
}

// An optional part counts only together with its closing mark; otherwise the position falls back
// and the same characters are read as the next part. In "A1,B2/1.2:r:=find(key,n)" the slash takes
// the position to 6, the colon after "1.2" takes it to 10, and the action runs from 10 to the end
// at 24. The caller's pos is written only on success.
int EdMessage::parseText(const String &text, unsigned &pos, int withReferences)
{
    const unsigned start = pos;
    unsigned at = pos;
    PredGuardToken predecessor(1);
    SeqExprToken sequence(1);
    LabPunctuation slash(1, '/');
    LabPunctuation colon(1, ':');
    const bool hasPredecessors = predecessor.match(text, at) == 0 && slash.match(text, at) == 0;
    if (!hasPredecessors) at = start;
    const unsigned afterPredecessors = at;
    const bool hasSequence = sequence.match(text, at) == 0 && colon.match(text, at) == 0;
    if (!hasSequence) at = afterPredecessors;
    const unsigned action = at;
    // With nothing left there is no action to check, so an empty text is accepted. Otherwise the
    // action must reach the end of the text; a remainder is refused.
    if (at < text.length()) {
        ActionToken call(1, 0);
        if (call.match(text, at) != 0 || at < text.length()) return -1;
    }
    // Reached only after the whole text has parsed, so a refused text leaves the label and the
    // properties as they were.
    if (withReferences) {
        if (FILabel *label = labels().isEmpty() ? nullptr : labels().first()) {
            // The references count from the start of the stored text.
            const String stored(text.text() + start, int(text.length() - start));
            // The old references belong to the old value, so they go before the new text is set.
            label->deleteItemRefs();
            label->setValue(stored);
            unsigned call = action - start;
            parseResult(stored, call);
            parseCall(stored, call);
        }
        // The tokens were matched in the full text, so they get that text here and not the stored
        // copy, whose positions may be shifted.
        storePart(this, predecessors, predecessor, hasPredecessors, text);
        storePart(this, sequenceExpression, sequence, hasSequence, text);
    }
    pos = text.length();
    return 0;
}

// The name read first is a result only if an assignment follows. In "find(key)" a "(" comes next,
// so pos stays and parseCall() reads "find" again as the call's name. In the example above, "r"
// gives a reference from 10 to 11 and pos moves to 13.
void EdMessage::parseResult(const String &text, unsigned &pos)
{
    LabIdent result(1, "=:()[],/.\n");
    LabPunctuation colon(1, ':');
    LabPunctuation equals(1, '=');
    unsigned at = pos;
    const bool named = result.match(text, at) == 0;
    const unsigned end = at;
    // The outcome is not checked, so an "=" without a colon counts as an assignment here as well.
    colon.match(text, at);
    if (equals.match(text, at) != 0) return;
    if (named && !result.strippedText(text).isEmpty()) addReference("de", pos, end);
    pos = at;
}

// Continuing the example from 13, "find" becomes the "pe" reference from 13 to 17, and "key" and
// "n" become "de" references starting at 18 and 22.
void EdMessage::parseCall(const String &text, unsigned &pos)
{
    LabIdent name(1, ":()[],/\n");
    LabPunctuation open(1, '(');
    LabPunctuation comma(1, ',');
    LabPunctuation close(1, ')');
    const unsigned begin = pos;
    if (name.match(text, pos) == 0 && !name.strippedText(text).isEmpty()) addReference("pe", begin, pos);
    if (open.match(text, pos) != 0) return;
    do {
        const unsigned argument = pos;
        if (name.match(text, pos) != 0) break;
        // A blank argument gets no reference, but the loop still goes on to the next comma.
        if (!name.strippedText(text).isEmpty()) addReference("de", argument, pos);
    } while (comma.match(text, pos) == 0);
    close.match(text, pos);
}

// Needs at least one label; parseText() makes sure of that before it parses the references. The
// end is exclusive, so "key" from 18 to 21 is passed on as start 18 and length 3.
void EdMessage::addReference(const char *itemType, unsigned begin, unsigned end)
{
    FILabel *label = labels().first();
    const auto *edited = dynamic_cast<const EditorLabel *>(label);
    makeDirectRef(label, edited ? edited->labelFact() : nullptr, itemType, int(begin), int(end - begin));
}

}  // namespace pim
