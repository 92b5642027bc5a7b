/*
 * Looks ahead for the "/" that marks a predecessor list; a ":" before it ends the name and makes
 * the scan fail, while a bare "/" matches with no name.
 */
#include "diagram/components/knowledge/syntax/predguardtoken.h"

#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"

namespace pim {

int PredGuardToken::scan(const String &text, unsigned &pos)
{
    LabIdent predecessors(1, String("/:"));
    LabPunctuation slash(1, '/');
    predecessors.match(text, pos);
    const unsigned beforeSlash = pos;
    if (slash.match(text, pos) != 0) return -1;
    // The slash token has also taken the blanks around the "/", so the position saved before it is
    // restored.
    pos = beforeSlash;
    return 0;
}

}  // namespace pim
