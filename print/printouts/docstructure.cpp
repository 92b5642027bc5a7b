/*
 * Makes each row the matrix asks for a section, and finds sections by the names of their item
 * references, not by their label text.
 */
#include "print/printouts/docstructure.h"

#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "print/printouts/doccomponent.h"

namespace pim {

// A null row gives null, so a structure without rows has a null first and last component.
DocComponent *sectionOf(FIRow *row)
{
    return dynamic_cast<DocComponent *>(row);
}

FIRow *DocStructure::newRow(const Row &row, int copy)
{
    return new DocComponent(this, row, copy);  // owned by the image's components
}

DocComponent *DocStructure::firstComponent() const
{
    return sectionOf(firstRow());
}

DocComponent *DocStructure::lastComponent() const
{
    return sectionOf(lastRow());
}

DocComponent *DocStructure::findComponent(const String &name) const
{
    const String key = storedSectionName(name);
    for (FIRow *row = firstRow(); row; row = row->next()) {
        DocComponent *section = sectionOf(row);
        FILabel *label = section ? section->nameLabel() : nullptr;
        if (!label || label->itemRefs().isEmpty()) continue;
        const FICompItemRef *reference = label->itemRefs()[0];
        // For "A/B" a row is tried with "A_B" and then "A/B" before the next row, so an earlier
        // row matching either form wins.
        for (const String *candidate : {&key, &name})
            if (reference->name() == *candidate || reference->spacedName() == *candidate) return section;
    }
    return nullptr;
}

}  // namespace pim
