/*
 * Stores the text of an undrawn label and keeps its item references in step, using the label fact
 * to decide the item type. The plain store makes an unqualified reference, the qualified one a
 * reference through the caller's QualSpec; both cover the whole text.
 */
#include "diagram/components/labels/hiddenlabel.h"

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/syntax/labelcharacters.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"

namespace pim {

namespace {

const LabelFact *storedLabelFact(const FILabel &label)
{
    if (!label.component()) return nullptr;
    const CompFact *fact = CompKnowledgeDB::findCompFact(label.component()->type());
    return fact ? fact->findLabelFact(label.type()) : nullptr;
}

}  // namespace

HiddenLabel::HiddenLabel(FIComponent *component, const LabelFact *fact)
    : FILabel(component, fact->type), labelFact_(fact)
{}

// The FILabel base is complete before labelFact_ is initialised, so the lookup can already read
// the component and type.
HiddenLabel::HiddenLabel(FIFileInfo *image, const CompLabel &label, int copy)
    : FILabel(image, label, copy), labelFact_(storedLabelFact(*this))
{}

void HiddenLabel::storeText(const String &text)
{
    if (text == value()) return;
    setValue(text);
    // Tested only after setValue: a label that refers to no items still takes the new text.
    if (!labelFact_ || labelFact_->itemRefMode == LabelFact::noItems) return;
    if (isBlankLabelText(text.view())) {
        deleteItemRefs();
        return;
    }
    if (!itemRefs().isEmpty()) {
        FICompItemRef *first = itemRefs().first();
        // An unqualified reference covers the whole text anyway, so a rename need not replace it.
        if (first->qualItem().isNull()) return;
        delete first;
    }
    if (const ItemFact *itemFact = labelFact_->firstItemFact())
        makeDirectRef(this, labelFact_, itemFact->itemType, -1, -1);
}

void HiddenLabel::storeQualifiedText(const String &text, const QualSpec &spec)
{
    // Without a reference this is false, so storing an unchanged text again can still supply a
    // reference that is absent.
    const bool sameQualification = !itemRefs().isEmpty() && spec.qualifies(itemRefs().first());
    if (text == value() && sameQualification) return;
    deleteItemRefs();
    setValue(text);
    if (isBlankLabelText(text.view())) return;
    const ItemFact *itemFact = labelFact_ ? labelFact_->firstItemFact() : nullptr;
    if (itemFact) spec.makeItemRef(this, itemFact->itemType, -1, -1);
}

}  // namespace pim
