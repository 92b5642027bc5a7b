/*
 * Splits a shown text into a leading "/" and a name: the mark goes to a property of the named
 * element, the name to the label's value, and restoring joins them again.
 */
#include "diagram/components/class/derivedlabel.h"

#include "diagram/components/knowledge/syntax/labelcharacters.h"
#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/fisegment.h"

namespace pim {

namespace {

bool isMarkedDerived(const String &text)
{
    return !text.isEmpty() && text[0] == '/';
}

String withoutMark(const String &text)
{
    return isMarkedDerived(text) ? String(text.view().substr(1)) : text;
}

}  // namespace

FIComponent *DerivedLabel::namedElement() const
{
    // A label on a segment names the whole connector, so the mark must go there and not on the one
    // segment.
    if (auto *segment = dynamic_cast<FISegment *>(component())) return segment->connector();
    return component();
}

int DerivedLabel::checkText(const String &text)
{
    return SyntaxLabel::checkText(withoutMark(text));
}

void DerivedLabel::commitText()
{
    const String shown = text();
    const String name = withoutMark(shown);
    // Written before the comparison below, so an edit from "age" to "/age" still marks the element
    // although the stored name stays "age".
    if (FIComponent *element = namedElement()) element->setProperty("is_derived", isMarkedDerived(shown) ? "1" : "");
    if (name == value()) return;
    setValue(name);
    if (isBlankLabelText(name.view())) {
        deleteItemRefs();
        return;
    }
    const ItemFact *itemFact = labelFact()->firstItemFact();
    if (itemRefs().isEmpty() && itemFact) makeDirectRef(this, labelFact(), itemFact->itemType, -1, -1);
}

void DerivedLabel::restoreText()
{
    FIComponent *element = namedElement();
    if (!element || !element->findProperty("is_derived")) {
        setText(value());
        return;
    }
    String marked("/");
    marked += value();
    setText(marked);
}

}  // namespace pim
