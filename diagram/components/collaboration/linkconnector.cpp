/*
 * Ties a link's role labels to the end texts of its drawn association, puts the stereotypes before
 * them and steps through the labels in a fixed cycle. addLabel() hands the role texts to the
 * drawing, and prepare() sets their prefixes from the link's properties and has the end texts
 * placed. On commit, each role's first item reference is qualified by the class reference found at
 * the opposite end. The cycle is driven by a table passed to cycledLabel(), so a derived link can
 * use its own order.
 */
#include "diagram/components/collaboration/linkconnector.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/labels/stsxmwlabel.h"
#include "diagram/image/ficompitemref.h"
#include "graphics/objects/lines/grcadassoc.h"

namespace pim {

namespace {

const LabelTypeWord startRole = "role_start";
const LabelTypeWord endRole = "role_end";
using componentwords::nameLabel;
const LabelTypeWord nameTypeLabel = "name_type";
using componentwords::endStereotype;
using componentwords::startStereotype;

// Each row reads given, forward, backward, and the backward column undoes the forward one:
// "role_end" leads forward to "role_start", and "role_start" leads backward to "role_end". The ""
// row is the way in when no label is given.
constexpr LinkConnector::CycleStep linkSteps[] = {
    {"", "role_end", "name"},
    {"name", "role_end", "role_start"},
    {"role_end", "role_start", "name"},
    {"role_start", "name", "role_end"},
};

// The reference to the class of the component at a link's end: the first class reference of
// its "name_type" label, or of its last label (an actor's only label); null when there is none.
FICompItemRef *classReferenceOf(EditorComponent *end)
{
    FIComponent *record = end ? end->fiComponent() : nullptr;
    if (!record || record->labels().isEmpty()) return nullptr;
    FILabel *label = record->findLabel(nameTypeLabel);
    if (!label) label = record->labels().last();
    for (FICompItemRef *itemRef : label->itemRefs())
        if (itemRef->initialType() == "cl") return itemRef;
    return nullptr;
}

// Without a class reference at the other end, an earlier qualification stays. An unchanged one is
// not set again.
void scopeRole(FILabel *role, EditorComponent *otherEnd)
{
    if (!role || role->itemRefs().isEmpty()) return;
    FICompItemRef *classReference = classReferenceOf(otherEnd);
    FICompItemRef *own = role->itemRefs().first();
    if (classReference && own->qualifyingRef() != classReference) own->setQualifyingRef(classReference);
}

}  // namespace

void *LinkConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<LinkConnector, EditorConnector>(this, type);
}

GrCadAssoc *LinkConnector::association() const
{
    return static_cast<GrCadAssoc *>(line());
}

String LinkConnector::guillemets(const String &stereotype)
{
    if (stereotype.isEmpty()) return String();
    // The escapes are the UTF-8 bytes of the guillemets, so the text does not depend on the
    // encoding of this source file.
    String text("\xC2\xAB");
    text += stereotype;
    text += "\xC2\xBB";
    return text;
}

String LinkConnector::rolePrefix(const String &stereotype)
{
    String text = guillemets(stereotype);
    // A blank between the stereotype and the role, as the other stereotyped texts have.
    if (!text.isEmpty()) text += " ";
    return text;
}

void LinkConnector::addLabel(FILabel *label)
{
    auto *text = dynamic_cast<GrText *>(label);
    if (label->type() == startRole) association()->setStartRole(text);
    if (label->type() == endRole) association()->setEndRole(text);
}

void LinkConnector::showStereotype(const String &roleType, const String &property)
{
    if (auto *role = dynamic_cast<StSxMWLabel *>(findLabel(roleType)))
        role->setPrefix(rolePrefix(getProperty(property)));
}

void LinkConnector::showStereotypes()
{
    showStereotype(startRole, startStereotype);
    showStereotype(endRole, endStereotype);
    // Placing comes last because the prefixes change the texts that are placed.
    association()->placeEndTexts();
}

void LinkConnector::prepare()
{
    EditorConnector::prepare();
    showStereotypes();
}

void LinkConnector::commit()
{
    EditorConnector::commit();
    // The ends are crossed: each role is scoped by the component opposite to it.
    scopeRole(findLabel(startRole), toComponent());
    scopeRole(findLabel(endRole), fromComponent());
}

// The name is looked up on the labelled segment, not on the link; null when there is no such
// segment or it has no name.
FILabel *LinkConnector::segmentTextLabel() const
{
    EditorSegment *segment = labelledSegment();
    return segment ? segment->findLabel(nameLabel) : nullptr;
}

FILabel *LinkConnector::cycledLabel(FILabel *given, std::span<const CycleStep> steps, bool forward)
{
    FILabel *text = segmentTextLabel();
    // The key is "" for no label, "name" for the segment's text whatever its own type, and else
    // the label's type.
    const String givenKey = !given ? String() : given == text ? String(nameLabel) : given->type();
    // A label that the link does not find under its type, such as one of another component, has no
    // neighbours here.
    if (given && given != text && findLabel(givenKey) != given) return nullptr;
    for (const CycleStep &step : steps) {
        if (givenKey != step.given) continue;
        const String answer = forward ? step.forward : step.backward;
        // Null when the link lacks the answered label; the search does not move on to a further
        // row. Forward from "role_start", the answer is the segment's text.
        return answer == nameLabel ? text : findLabel(answer);
    }
    return nullptr;
}

FILabel *LinkConnector::primaryLabel(FILabel *given)
{
    return cycledLabel(given, linkSteps, true);
}

FILabel *LinkConnector::secondaryLabel(FILabel *given)
{
    return cycledLabel(given, linkSteps, false);
}

}  // namespace pim
