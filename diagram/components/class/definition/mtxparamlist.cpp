/*
 * Reads a parenthesised list by handing each parameter to MtxOperParam, and joins the cells' texts
 * again without adding parentheses.
 */
#include "diagram/components/class/definition/mtxparamlist.h"

#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/class/definition/mtxoperparam.h"
#include "diagram/image/matrix/ficell.h"
#include "diagram/image/matrix/firow.h"

namespace pim {

int MtxParamList::parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *row)
{
    LabPunctuation open(0, '(');
    unsigned at = pos;
    if (open.match(text, at) != 0) return -1;
    openPos = int(pos);
    while (at < text.length()) {
        MtxOperParam parameter;
        // A refused parameter does not move the position and just ends the list, so "()" passes
        // with no parameters and closePos right after the "(".
        if (parameter.parse(text, at, matrix, row) != 0 || !parameter.more) break;
    }
    closePos = int(at);
    LabPunctuation close(1, ')');
    close.match(text, at);
    pos = at;
    return 0;
}

void MtxParamList::appendText(std::string &text, FIRow *row)
{
    for (FICell *cell = row->firstCell(); cell; cell = cell->next()) MtxOperParam::appendText(text, cell);
}

}  // namespace pim
