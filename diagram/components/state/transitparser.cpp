/*
 * Splits a transition text into event, guard, actions and send clause, stores them in the labels
 * of the component that componentFor names, and joins them again for display. parseTransitionText
 * goes over the text twice, first as a trial and then to store. Storing and joining find their
 * labels by the same search, so both work on the same label of a type.
 */
#include "diagram/components/state/transitparser.h"

#include "diagram/components/knowledge/syntax/actionlisttoken.h"
#include "diagram/components/knowledge/syntax/condtoken.h"
#include "diagram/components/knowledge/syntax/evacttoken.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/syntax/sendtoken.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/image/ficomponent.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

namespace {

const LabelTypeWord eventLabel = "event";
const LabelTypeWord conditionLabel = "condition";
const LabelTypeWord actionLabel = "action";
const LabelTypeWord sendClauseLabel = "send_clause";
const LabelTypeWord textLabel = "editor_only";

// The label of the type attached last, or null.
FILabel *lastLabelOf(const FIComponent *component, const String &labelType)
{
    // The loop runs on after a hit, so with two labels of one type the later one wins.
    FILabel *found = nullptr;
    for (FILabel *label : component->labels())
        if (label->type() == labelType) found = label;
    return found;
}

HiddenLabel *hiddenLabelOf(const FIComponent *component, const String &labelType)
{
    return dynamic_cast<HiddenLabel *>(lastLabelOf(component, labelType));
}

}  // namespace

int TransitParser::parseTransition(const String &text, unsigned &pos, int store)
{
    unsigned p = pos;
    EvActToken event(1, multiLine_);
    CondToken guard(1);
    LabPunctuation slash(1, '/');
    ActionListToken actions(1, multiLine_);
    LabPunctuation caret(1, '^');
    SendToken send(1, multiLine_);
    // The order of these matches is the grammar, each starting where p stands. The '^' depends on
    // the '/' and not on the actions, so in '/ ^ t.s(c)' it is still tried when no action matches;
    // without a '/' neither actions nor '^' are tried.
    const bool hasEvent = event.match(text, p) == 0;
    const bool hasGuard = guard.match(text, p) == 0;
    const bool hasSlash = slash.match(text, p) == 0;
    const bool hasActions = hasSlash && actions.match(text, p) == 0;
    const bool hasCaret = hasSlash && caret.match(text, p) == 0;
    const bool hasSend = hasCaret && send.match(text, p) == 0;
    // Reached with p unmoved for an empty text as well, which parseTransitionText relies on.
    if (p == pos) return -1;
    pos = p;
    if (!store) return 0;
    // An unmatched token gives an empty part. The '/' and '^' are put in front of their parts,
    // since joining adds no punctuation of its own.
    auto part = [&text](bool matched, const LabToken &token) { return matched ? token.matchedText(text) : String(); };
    String actionPart = part(hasSlash, slash);
    actionPart += part(hasActions, actions);
    String sendPart = part(hasCaret, caret);
    sendPart += part(hasSend, send);
    const String eventPart = part(hasEvent, event);
    // Absent parts are handed on as empty strings, so a guard deleted from the text also clears
    // the stored one.
    storeLabels(componentFor(eventPart), eventPart, part(hasGuard, guard), actionPart, sendPart);
    return 0;
}

void TransitParser::storeLabels(FIComponent *component, const String &event, const String &guard, const String &actions,
                                const String &send)
{
    // With no component to receive the parts nothing is stored, yet parseTransition still answers
    // 0.
    if (!component) return;
    const QualSpec spec = qualification();
    if (HiddenLabel *label = hiddenLabelOf(component, eventLabel)) label->storeQualifiedText(event, spec);
    if (HiddenLabel *label = hiddenLabelOf(component, conditionLabel)) label->storeText(guard);
    if (HiddenLabel *label = hiddenLabelOf(component, actionLabel)) label->storeQualifiedText(actions, spec);
    if (HiddenLabel *label = hiddenLabelOf(component, sendClauseLabel)) label->storeQualifiedText(send, spec);
}

void TransitParser::transitionText(const FIComponent *component, String &result)
{
    for (const String &labelType :
         {eventLabel.text(), conditionLabel.text(), actionLabel.text(), sendClauseLabel.text()})
        if (const FILabel *label = lastLabelOf(component, labelType)) result += label->value();
}

// The text is checked before anything is stored, so that a text with an unreadable tail leaves
// the labels as they were.
int TransitParser::parseTransitionText(const String &text, int store)
{
    unsigned pos = 0;
    parseTransition(text, pos, 0);
    // The position decides, not the parse result: an empty text answers -1 but leaves pos 0 equal
    // to length 0 and passes, while a text of 9 characters read up to 6 is refused.
    if (pos != text.length()) {
        ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
        return -1;
    }
    if (!store) return 0;
    pos = 0;
    // Only an empty text gets to the fallback, as any other that passed the check above has
    // consumed characters. The parse stores nothing for it, so the four labels are cleared here.
    if (parseTransition(text, pos, 1) != 0) storeLabels(componentFor(text), text, String(), String(), String());
    return 0;
}

void TransitParser::showTransitionText(EditorLabel *label)
{
    String shown;
    // Without a component the label is set to an empty text rather than keeping its old one.
    if (const FIComponent *component = componentFor(String())) transitionText(component, shown);
    label->setText(shown);
}

ExtVerifiedLabel *TransitParser::textLabelOf(FILabel *label)
{
    return label && label->type() == textLabel ? dynamic_cast<ExtVerifiedLabel *>(label) : nullptr;
}

}  // namespace pim
