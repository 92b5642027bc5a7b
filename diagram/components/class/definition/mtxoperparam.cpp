/*
 * Matches one parameter token by token and, when both a matrix and a row are given, keeps its text
 * and references in a cell of that row. The list around it goes on while the parameter reports a
 * comma; appending reads the same label back.
 */
#include "diagram/components/class/definition/mtxoperparam.h"

#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/class/omtattrparser.h"
#include "diagram/components/nodes/reusecell.h"
#include "diagram/components/nodes/reuserow.h"
#include "diagram/image/filabel.h"

namespace pim {

int MtxOperParam::parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *row)
{
    const unsigned start = pos;
    unsigned at = pos;
    LabIdent name(1);
    if (name.match(text, at) != 0) return -1;
    LabPunctuation colon(1, ':');
    LabIdent type(1);
    // The colon is consumed even when no type follows, so "x:" passes and keeps its colon in the
    // cell, but counts as untyped.
    const bool hasType = colon.match(text, at) == 0 && type.match(text, at) == 0;
    LabPunctuation comma(1, ',');
    more = comma.match(text, at) == 0 ? 1 : 0;
    ReuseCell *cell = matrix && row ? row->reuseCell("parameter", name.strippedText(text), "de") : nullptr;
    FILabel *label = cell && !cell->labels().isEmpty() ? cell->labels().first() : nullptr;
    const String cellText(text.view().substr(start, at - start));
    if (label && cellText != label->value()) {
        // The old references cover stretches of the old text; a parameter whose text is unchanged
        // keeps them.
        label->deleteItemRefs();
        label->setValue(cellText);
        const LabelFact *fact = OmtAttrParser::labelFactOf(label);
        // Positions count from the parameter's start, not the operation's: in a parameter starting
        // at 7, a name at 7 is covered from 0 and a type at 9 from 2.
        makeDirectRef(label, fact, "de", name.start() - int(start), name.length());
        // Only a written type is referred to: a reference over an unmatched token would cover the
        // whole text.
        if (hasType) makeDirectRef(label, fact, "cl", type.start() - int(start), type.length());
    }
    pos = at;
    return 0;
}

void MtxOperParam::appendText(std::string &text, FICell *cell)
{
    if (!cell->labels().isEmpty()) text += cell->labels().first()->value().view();
}

}  // namespace pim
