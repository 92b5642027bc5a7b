/*
 * Shows and edits the class part of an initiator's name while the label's value keeps the whole.
 * displayText splits the value and leaves the front in namePrefix_, and a storing parse joins it
 * on again, so displayText must have run on the current value before that.
 */
#include "diagram/components/sequence/evtraceinitiator.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/framework/editorlabel.h"
#include "graphics/objects/grpositional.h"

namespace pim {

namespace {

using componentwords::classItem;

}  // namespace

void *EvTraceInitiator::castTo(const std::type_info &type)
{
    return castToSelfOr<EvTraceInitiator, EvTraceNode>(this, type);
}

String EvTraceInitiator::displayText()
{
    const String text = EvTraceNode::displayText();
    namePrefix_ = String();
    if (!isUmlLook()) return text;
    LabIdent name(1, ":/");
    LabPunctuation colon(1, ':');
    unsigned pos = 0;
    // The result is not tested, because the name may be empty: ":Customer" gives the prefix ":"
    // and shows "Customer".
    name.match(text, pos);
    if (colon.match(text, pos) != 0) {
        namePrefix_ = text;
        return String();
    }
    namePrefix_ = String(text.view().substr(0, pos));
    return String(text.view().substr(pos));
}

int EvTraceInitiator::parseLabel(const String &text, unsigned &pos, int store)
{
    if (!isUmlLook()) return EvTraceNode::parseLabel(text, pos, store);
    return parseClassPart(text, pos, store);
}

int EvTraceInitiator::parseClassPart(const String &text, unsigned &pos, int store)
{
    LabIdent className(1, ":/");
    unsigned end = pos;
    const bool named = className.match(text, end) == 0 && className.length() > 0;
    // Text left over after the class refuses the whole input, with pos unchanged; empty text
    // passes and stores the prefix alone.
    if (end != text.length()) return -1;
    if (store) {
        EditorLabel *label = firstLabel();
        if (!label) return -1;
        label->deleteItemRefs();
        if (named && namePrefix_.view().find(':') == std::string_view::npos) namePrefix_ += ':';
        label->setValue(namePrefix_ + String(text.view().substr(pos, end - pos)));
        if (named) {
            const LabelFact *labelFact = fact() ? fact()->findLabelFact(label->type()) : nullptr;
            // The reference counts from the start of the stored value: with prefix "c:" and
            // "Client" parsed from 0 it starts at 0 + 2 - 0 = 2 and is 6 long.
            makeDirectRef(label, labelFact, classItem, int(className.start() + namePrefix_.length() - pos),
                          int(className.length()));
        }
    }
    pos = end;
    return 0;
}

void EvTraceInitiator::layoutHead()
{
    GrPositional *figure = headPart();
    if (!figure) return;
    const FRectangle figureBox = figure->getBox();
    const FRectangle name = labelBox();
    // With the name centred at (100, 80), 20 high, a gap of 5 and a figure of 30 by 50, the corner
    // is (85, 15): the figure ends at 65, the name starts at 70.
    const FPoint corner(name.center().x - figureBox.width / 2,
                        name.center().y - labelGap() - name.height / 2 - figureBox.height);
    figure->setBox(FRectangle(corner, figureBox.width, figureBox.height));
}

}  // namespace pim
