/*
 * Commits a shown name and makes its item reference, qualified by the diagram's item, only when
 * the label has none.
 */
#include "diagram/components/labels/diagquallabel.h"

#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/labels/qualspec.h"

namespace pim {

namespace {

// The longest name the comparison looks at.
constexpr int nameLimit = 80;

}  // namespace

void DiagQualLabel::commitText()
{
    const String shown = text();
    if (shown == value()) return;
    setValue(shown);
    if (shown.withoutBlanks(nameLimit).isEmpty()) {
        deleteItemRefs();
        return;
    }
    // Renaming "A" to "B" stops here, so a reference made for "A" stays in use.
    if (!itemRefs().isEmpty()) return;
    if (const ItemFact *itemFact = labelFact()->firstItemFact())
        QualSpec::ofDiagram(fileInfo()).makeItemRef(this, itemFact->itemType, -1, -1);
}

}  // namespace pim
