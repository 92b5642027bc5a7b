/*
 * Keeps a label's stored record and its screen text in step. Both constructors end in setUp, which
 * watches the text's region, aligns the text and reports the label to its owner. commitText moves
 * an edited text into the record, then picks by the fact's mode how the item references follow.
 * The owner is looked up at each use, not kept.
 */
#include "diagram/components/framework/editorlabel.h"

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/syntax/labelcharacters.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"

namespace pim {

namespace {

// A label without a component, a component type without a fact and a fact without this label type
// all end in the default fact, so the result is never null and setUp reads it unchecked.
const LabelFact *storedLabelFact(const FILabel &label)
{
    const CompFact *fact = label.component() ? CompKnowledgeDB::findCompFact(label.component()->type()) : nullptr;
    const LabelFact *labelFact = fact ? fact->findLabelFact(label.type()) : nullptr;
    return labelFact ? labelFact : EditorLabel::defaultLabelFact();
}

void skipBlanks(const String &text, unsigned &pos)
{
    while (pos < text.length() && isLabelBlank(static_cast<unsigned char>(text[pos]))) ++pos;
}

}  // namespace

const LabelFact *EditorLabel::defaultLabelFact()
{
    static const LabelFact fact;
    return &fact;
}

EditorLabel::EditorLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                         const FontColor *display, const FontColor *editing)
    : FILabel(component, fact->type), GrText(picture, position, display, editing), labelFact_(fact)
{
    setUp();
}

// The FILabel base is built before labelFact_, so storedLabelFact can already read the component
// and type from it.
EditorLabel::EditorLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture,
                         const FPoint &position, const FontColor *display, const FontColor *editing)
    : FILabel(image, label, copy), GrText(picture, position, display, editing), labelFact_(storedLabelFact(*this))
{
    setUp();
}

void EditorLabel::setUp()
{
    watchRegion(this);
    setAlignment(labelFact_->hAlign, labelFact_->vAlign);
    if (EditorComponent *owner = editorComponent()) owner->addLabel(this);
}

int EditorLabel::draw(const FRectangle &area)
{
    if (isEditing() || !text().withoutBlanks(80).isEmpty()) return GrText::draw(area);
    return 0;
}

EditorComponent *EditorLabel::editorComponent() const
{
    return rttiCast<EditorComponent>(component());
}

void EditorLabel::regionChanged()
{
    if (EditorComponent *owner = editorComponent()) owner->regionChanged();
}

void EditorLabel::setComponent(FIComponent *component)
{
    FILabel::setComponent(component);
    if (EditorComponent *owner = editorComponent()) owner->updateLabelLayout();
}

void EditorLabel::commitText()
{
    const String shown = text();
    if (shown == value()) return;
    setValue(shown);
    switch (labelFact_->itemRefMode) {
        case LabelFact::noItems: return;
        case LabelFact::wholeTextIsOneItem: referToWholeText(); return;
        default: referToEveryName();
    }
}

void EditorLabel::referToWholeText()
{
    if (isBlankLabelText(value().view())) {
        deleteItemRefs();
        return;
    }
    const ItemFact *itemFact = labelFact_->firstItemFact();
    // A reference that exists is kept when the text changes; one is made only where there is none,
    // with -1, -1 in place of a begin and length.
    if (itemRefs().isEmpty() && itemFact) makeDirectRef(this, labelFact_, itemFact->itemType, -1, -1);
}

void EditorLabel::referToEveryName()
{
    // The old references go first, since their ranges were counted in the former text.
    deleteItemRefs();
    const ItemFact *itemFact = labelFact_->firstItemFact();
    if (!itemFact) return;
    const String &names = value();
    LabIdent name(1, ",");
    LabPunctuation comma(0, ',');  // the blanks behind it belong to the next name
    unsigned pos = 0;
    // For "a,,b" this makes references at 0+1 and 3+1 and none for the empty place. The scan ends
    // at the first place not followed by a comma, so text behind it gets no reference.
    do {
        const unsigned begin = pos;
        if (name.match(names, pos) != 0)
            skipBlanks(names, pos);  // an empty place, or one of blanks only
        else if (!name.strippedText(names).isEmpty())
            makeDirectRef(this, labelFact_, itemFact->itemType, int(begin), int(pos - begin));
    } while (comma.match(names, pos) == 0);
}

}  // namespace pim
