#include "diagram/components/knowledge/syntax/seqexprtoken.h"

#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"

namespace pim {

int SeqExprToken::scan(const String &text, unsigned &pos)
{
    LabIdent outer(1, String("[:=/,")), inner(1, String("]"));
    LabPunctuation open(1, '['), close(1, ']');
    // Every round takes a "[" at least, so the loop ends.
    while (!atEnd(text, pos)) {
        outer.match(text, pos);
        if (open.match(text, pos) != 0) break;
        inner.match(text, pos);
        close.match(text, pos);
    }
    // The colon stays for the caller; ":=" is an assignment, not the end of an expression.
    if (charAt(text, pos) != ':' || charAt(text, pos + 1) == '=') return -1;
    return 0;
}

}  // namespace pim
