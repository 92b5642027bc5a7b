/*
 * Keeps a section's name and level in the matrix row itself: the name in a label of its cell, the
 * level as decimal text in a property. A new section builds its cell and label at once, while a
 * stored one has what the load gives it, so the name's accessors cope with either being absent.
 */
#include "print/printouts/doccomponent.h"

#include "diagram/image/matrix/ficell.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "diagram/image/fiproperty.h"
#include "print/printouts/docstructure.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace pim {

namespace {

const char *const sectionType = "section";
const char *const nameLabelType = "sectionName";
const char *const indentationProperty = "indentation";

// The cast is needed because std::isspace is undefined for negative values, which UTF-8 bytes have
// where char is signed.
bool hasNonBlank(const String &text)
{
    for (const char *c = text.text(); *c; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c))) return true;
    return false;
}

}  // namespace

// "A/B/C" gives "A_B_C"; the length in bytes stays the same.
String storedSectionName(const String &name)
{
    std::string text(name.view());
    for (char &c : text)
        if (c == '/') c = '_';
    return String(std::string_view(text));
}

DocComponent::DocComponent(DocStructure *structure, const Row &row, int copy) : FIRow(structure, row, copy) {}

DocComponent::DocComponent(DocStructure *structure) : FIRow(structure, sectionType, nullptr)
{
    // Without a matrix neither cell nor label is made.
    if (!matrix()) return;
    auto *cell = new FICell(structure, sectionType, this, nullptr);  // owned by this row
    new FILabel(cell, nameLabelType);  // owned by the cell
}

void *DocComponent::castTo(const std::type_info &type)
{
    return castToSelfOr<DocComponent, FIRow>(this, type);
}

FILabel *DocComponent::nameLabel() const
{
    FICell *cell = lastCell();
    return cell ? cell->findLabel(nameLabelType) : nullptr;
}

String DocComponent::uiName() const
{
    FILabel *label = nameLabel();
    return label ? label->value() : String();
}

void DocComponent::setUiName(const String &text)
{
    FILabel *label = nameLabel();
    if (!label) return;
    const String stored = storedSectionName(text);
    label->setValue(stored);
    // Only the first name that is not blank adds a reference; a later one finds it there, and a
    // blank name does not take it away here.
    if (label->itemRefs().isEmpty() && hasNonBlank(stored))
        new FICompItemRef(label, sectionType, 0, -1, -1);  // owned by the label
}

int DocComponent::indentation()
{
    // Text that does not begin with a number reads as 0, and "2x" would read as 2.
    return int(std::atol(getProperty(indentationProperty).text()));
}

void DocComponent::setIndentation(int level)
{
    const String text{std::string_view(std::to_string(level))};
    // An existing property is changed in place, so setting the level again adds no second one.
    if (FIProperty *property = findProperty(indentationProperty))
        property->setValue(text);
    else
        createProperty(indentationProperty, text);
}

DocStructure *DocComponent::structure() const
{
    return dynamic_cast<DocStructure *>(matrix());
}

}  // namespace pim
