/*
 * Matches an event by trying a name, "(", arguments and ")" in turn at one shared position, which
 * a failed match leaves where it was.
 */
#include "diagram/components/knowledge/syntax/evacttoken.h"

#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"

namespace pim {

EvActToken::NameDelimiters::NameDelimiters(const char *delimiters)
    : endingAtLineFeed(String(delimiters) + '\n'), runningOn(delimiters)
{}

int EvActToken::scan(const String &text, unsigned &pos)
{
    static const NameDelimiters eventNames(":()[],/^");
    LabIdent name(1, nameDelimiters(eventNames));
    LabPunctuation open(1, '('), comma(1, ','), close(1, ')');
    const unsigned first = pos;
    name.match(text, pos);
    // A text such as "(a)" has no name, so nothing is covered and the arguments are not tried.
    if (pos == first) return 0;
    if (open.match(text, pos) == 0) {
        // In "e(a, b)" the comma after "a" starts another round and the missing one after "b" ends
        // the loop; "e(a,)" passes too, the empty name ending it.
        while (name.match(text, pos) == 0 && comma.match(text, pos) == 0) {}
        close.match(text, pos);
    }
    return 0;
}

}  // namespace pim
