/*
 * Reads an activity clause of a state's text and writes it to the label of the matching activity
 * component, and turns the stored text back into what the look shows. parseActivity works in two
 * phases: it matches keyword, separator and name from left to right, then, if asked to store, asks
 * the mixing class for the component and the qualification. The separator is normalized on the way
 * in and swapped back by activityText, so a change of look needs no change of stored labels.
 */
#include "diagram/components/state/activityparser.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"

#include <string>

namespace pim {

namespace {

using componentwords::processElement;

FILabel *firstLabelOf(const FIComponent *component)
{
    return component && !component->labels().isEmpty() ? component->labels().first() : nullptr;
}

// The label already holds the clause as stored, with the one reference of its name under the
// same qualification (none without a name): storing it again would only make a new reference
// and drop what hangs on the old one.
bool holdsActivity(const FILabel &label, const String &value, const QualSpec &spec, bool named)
{
    if (label.value() != value) return false;
    const VtList<FICompItemRef> &references = label.itemRefs();
    if (!named) return references.isEmpty();
    return references.count() == 1 && spec.qualifies(references.first());
}

// Where the separator character stands in the range its token matched (blanks around it).
unsigned separatorIndex(const String &text, const LabToken &separator, char character)
{
    // The loop has no bound of its own: the separator must have matched with this same character,
    // which guarantees that one is found.
    unsigned index = unsigned(separator.start());
    while (text[index] != character) ++index;
    return index;
}

}  // namespace

int ActivityParser::parseActivity(const String &text, unsigned &pos, int store)
{
    // Matching runs on a copy of the position, so that a failed match can return with pos as it
    // was.
    unsigned p = pos;
    LabIdent keyword(1);
    if (keyword.match(text, p) != 0 || keyword.strippedText(text) != "do") return -1;
    const char character = isUmlLook() ? '/' : ':';
    LabPunctuation separator(1, character);
    const bool separated = separator.match(text, p) == 0;
    // A missing separator is accepted only at the end of the text: 'do' alone passes, while 'do'
    // followed by something else is refused.
    if (p < text.length() && !separated) return -1;
    LabIdent name(1);
    const bool named = name.match(text, p) == 0;
    if (store) {
        // Without a component, or with one that has no label, nothing is stored, yet the clause
        // still counts as parsed and pos moves on.
        if (FILabel *label = firstLabelOf(componentFor(named ? name.strippedText(text) : String()))) {
            std::string stored(text.view().substr(pos, p - pos));
            // Indexes into the text become indexes into the clause by subtracting pos, for the
            // separator here and for the name's reference below. With pos 10 and a name starting
            // at 14, the reference starts at 4 in the stored value.
            if (separated) stored[separatorIndex(text, separator, character) - pos] = ':';
            const String value{std::string_view(stored)};
            const QualSpec spec = qualification();
            if (!holdsActivity(*label, value, spec, named)) {
                // The old references go first, since their offsets belong to the old value.
                label->deleteItemRefs();
                label->setValue(value);
                if (named) spec.makeItemRef(label, processElement, name.start() - int(pos), name.length());
            }
        }
    }
    pos = p;
    return 0;
}

void ActivityParser::activityText(const FIComponent *component, String &result)
{
    const FILabel *label = firstLabelOf(component);
    if (!label) return;
    String shown = label->value();
    LabIdent keyword(1);
    unsigned p = 0;
    // The ':' is swapped only where it stands right at the end of the matched identifier; a later
    // ':' within the name stays.
    if (isUmlLook() && keyword.match(shown, p) == 0 && p < shown.length() && shown[p] == ':') {
        std::string uml(shown.view());
        uml[p] = '/';
        shown = String(std::string_view(uml));
    }
    result += shown;
}

}  // namespace pim
