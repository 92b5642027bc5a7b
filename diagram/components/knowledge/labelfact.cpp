/*
 * Owns a label's item facts, found by item type or as the first in table order.
 */
#include "diagram/components/knowledge/labelfact.h"

namespace pim {

void LabelFact::addItemFact(const String &itemType, std::unique_ptr<ItemFact> fact)
{
    itemFacts.add(itemType, std::move(fact));
}

const ItemFact *LabelFact::firstItemFact() const
{
    // The count guards front(), which needs at least one fact.
    return itemFacts.count() == 0 ? nullptr : itemFacts.inOrder().front();
}

}  // namespace pim
