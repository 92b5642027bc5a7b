/*
 * Reads and shows the "do" activity line of a diagram component. Parsing accepts the separator of
 * the current look but stores a colon in either look, and activityText turns that colon back into
 * a slash for UML. Stored labels therefore do not depend on the look they were typed in.
 */
#include "diagram/components/activityparser.h"

#include "diagram/components/core/labident.h"
#include "diagram/components/core/labpunctuation.h"
#include "diagram/components/core/typevocabulary.h"
#include "diagram/components/diagramlook.h"
#include "diagram/components/qualspec.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"

#include <string>

namespace pim {

namespace {

const ItemTypeWord processElement = "pe";

FILabel *firstLabelOf(const FIComponent *component)
{
    return component && !component->labels().isEmpty() ? component->labels().first() : nullptr;
}

// Where the separator character stands in the range its token matched (blanks around it).
unsigned separatorIndex(const String &text, const LabToken &separator, char character)
{
    // Ends only because the token has matched, so the character is known to be in its range; call
    // it after a successful match.
    unsigned index = unsigned(separator.start());
    while (text[index] != character) ++index;
    return index;
}

}  // namespace

int ActivityParser::parseActivity(const String &text, unsigned &pos, int store)
{
    unsigned p = pos;
    LabIdent keyword(1);
    if (keyword.match(text, p) != 0 || keyword.strippedText(text) != "do") return -1;
    const char character = isUmlLook() ? '/' : ':';
    LabPunctuation separator(1, character);
    const bool separated = separator.match(text, p) == 0;
    // A bare "do" at the end of the text is accepted; anything else after the keyword needs the
    // separator. Failures leave pos untouched.
    if (p < text.length() && !separated) return -1;
    LabIdent name(1);
    const bool named = name.match(text, p) == 0;
    if (store) {
        if (FILabel *label = firstLabelOf(componentFor(named ? name.strippedText(text) : String()))) {
            // The old references mark places in the old value, so they go before the new text and
            // its reference are set.
            label->deleteItemRefs();
            std::string stored(text.view().substr(pos, p - pos));
            // Indexes in text are shifted by pos: with pos 4 and the slash at 6, character 2 of
            // the stored text is replaced.
            if (separated) stored[separatorIndex(text, separator, character) - pos] = ':';
            label->setValue(String(std::string_view(stored)));
            if (named) qualification().makeItemRef(label, processElement, name.start() - int(pos), name.length());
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
    if (isUmlLook() && keyword.match(shown, p) == 0 && p < shown.length() && shown[p] == ':') {
        std::string uml(shown.view());
        uml[p] = '/';
        shown = String(std::string_view(uml));
    }
    result += shown;
}

}  // namespace pim
