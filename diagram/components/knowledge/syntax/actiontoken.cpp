/*
 * Reads an optional assignment target, then leaves the event after it to the base class.
 */
#include "diagram/components/knowledge/syntax/actiontoken.h"

#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"

namespace pim {

int ActionToken::scan(const String &text, unsigned &pos)
{
    static const NameDelimiters targetNames(":()[],/^=");
    LabIdent target(1, nameDelimiters(targetNames));
    LabPunctuation colon(1, ':'), equals(1, '=');
    const unsigned first = pos;
    target.match(text, pos);
    colon.match(text, pos);
    if (atEnd(text, pos)) return 0;
    // Without "=" the name was no target: for "f(y)" the position returns to "f", where the event
    // scan starts.
    if (equals.match(text, pos) != 0) pos = first;
    return EvActToken::scan(text, pos);
}

}  // namespace pim
