/*
 * Reads the target up to the "." and hands the rest to the event scan of the base class, whose
 * result replaces that of the target.
 */
#include "diagram/components/knowledge/syntax/sendtoken.h"

#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"

namespace pim {

int SendToken::scan(const String &text, unsigned &pos)
{
    // The "." ends a target but not an event name, so "a.b.c" is target "a" and event "b.c".
    static const NameDelimiters targetNames(":()[],/^.");
    LabIdent target(1, nameDelimiters(targetNames));
    LabPunctuation dot(1, '.');
    int result = target.match(text, pos);
    // The event scan accepts an empty event, so "a." and ".e" both match; without a dot an empty
    // target fails.
    if (dot.match(text, pos) == 0) result = EvActToken::scan(text, pos);
    return result;
}

}  // namespace pim
