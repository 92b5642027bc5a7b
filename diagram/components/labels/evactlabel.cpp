/*
 * Turns the text of an event, action list or send clause into item references by matching tokens
 * from left to right. storeText decides whether anything has to be rebuilt; the parse methods then
 * share one pos, which successful matches move on, and a match reports success as 0. Event names
 * go through the virtual addEventRef, so a subclass can choose how they are referred to, while
 * targets and arguments go straight to addDirectRef.
 */
#include "diagram/components/labels/evactlabel.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"

namespace pim {

namespace {

using componentwords::processElement;
const ItemTypeWord dataElement = "de";
const LabelTypeWord sendClause = "send_clause";
const LabelTypeWord actionLabel = "action";

}  // namespace

String EvActLabel::delimiters(const char *given) const
{
    String set(given);
    if (!multiLine_) set += '\n';
    return set;
}

void EvActLabel::addDirectRef(const String &itemType, int begin, int length)
{
    makeDirectRef(label(), labelFact(), itemType, begin, length);
}

// Only "pe" references are compared, since data elements are made without a qualification; a label
// with no "pe" reference therefore passes. A send clause passes at once because addEventRef leaves
// its events unqualified.
bool EvActLabel::carriesQualification(const QualSpec &spec)
{
    FILabel *own = label();
    if (own->type() == sendClause) return true;
    for (FICompItemRef *itemRef : own->itemRefs())
        if (itemRef->initialType() == processElement && !spec.qualifies(itemRef)) return false;
    return true;
}

void EvActLabel::storeText(const String &text, const QualSpec &spec)
{
    FILabel *own = label();
    if (text == own->value() && carriesQualification(spec)) return;
    own->setValue(text);
    own->deleteItemRefs();
    unsigned pos = 0;
    if (own->type() == sendClause) parseSendTarget(text, pos);
    if (own->type() == actionLabel)
        parseActions(spec, text, pos);
    else
        parseEvent(spec, text, pos);
}

void EvActLabel::parseSendTarget(const String &text, unsigned &pos)
{
    LabPunctuation caret(1, '^');
    LabPunctuation dot(1, '.');
    LabIdent target(1, delimiters(":()[],/."));
    caret.match(text, pos);
    // In "^t.s(c)" the target starts at 1 with length 1, and pos ends at 3, where parseEvent reads
    // "s".
    const unsigned begin = pos;
    if (target.match(text, pos) == 0 && !target.strippedText(text).isEmpty())
        addDirectRef(dataElement, int(begin), int(pos - begin));
    dot.match(text, pos);
}

void EvActLabel::parseActions(const QualSpec &spec, const String &text, unsigned &pos)
{
    LabPunctuation slash(1, '/');
    LabPunctuation colon(1, ':');
    LabPunctuation equals(1, '=');
    LabPunctuation comma(1, ',');
    LabIdent target(1, delimiters("=:()[],/."));
    slash.match(text, pos);
    do {
        // A name is an assignment target only if "=" follows, with or without a colon before it.
        // In "y:=f(b)" the target starts at 0 with length 1, and the event f is read from 3.
        const unsigned start = pos;
        const bool named = target.match(text, pos) == 0;
        const unsigned end = pos;
        colon.match(text, pos);
        if (equals.match(text, pos) == 0) {
            if (named && !target.strippedText(text).isEmpty()) addDirectRef(dataElement, int(start), int(end - start));
        } else {
            // Without "=" the name just read belongs to the event, so parseEvent reads it again
            // from its start; its delimiters lack ".", which keeps "t.s" in "t.s(b)" one name.
            pos = start;
        }
        parseEvent(spec, text, pos);
    } while (comma.match(text, pos) == 0);
}

void EvActLabel::parseEvent(const QualSpec &spec, const String &text, unsigned &pos)
{
    LabIdent name(1, delimiters(":()[],/"));
    LabPunctuation open(1, '(');
    LabPunctuation comma(1, ',');
    LabPunctuation close(1, ')');
    const unsigned begin = pos;
    if (name.match(text, pos) == 0) addEventRef(name.strippedText(text), spec, int(begin), int(pos - begin));
    if (open.match(text, pos) != 0) return;
    do {
        // The token is reused, so from here strippedText gives the argument and no longer the
        // event name.
        const unsigned argument = pos;
        if (name.match(text, pos) != 0) break;
        if (!name.strippedText(text).isEmpty()) addDirectRef(dataElement, int(argument), int(pos - argument));
    } while (comma.match(text, pos) == 0);
    close.match(text, pos);
}

void EvActLabel::addEventRef(const String &name, const QualSpec &spec, int begin, int length)
{
    if (name.isEmpty()) return;
    if (label()->type() == sendClause)
        addDirectRef(processElement, begin, length);
    else
        spec.makeItemRef(label(), processElement, begin, length);
}

}  // namespace pim
