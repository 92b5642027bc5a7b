/*
 * Builds a label's item references, taking the starting scope from the label fact; a missing fact
 * and an unlisted item type both end as a null item fact, which gives noScope.
 */
#include "diagram/components/framework/directitemref.h"

#include "diagram/components/knowledge/itemscope.h"
#include "diagram/components/knowledge/labelfact.h"
#include "diagram/image/ficompitemref.h"

namespace pim {

int initialScopeOf(const LabelFact *fact, const String &itemType)
{
    const ItemFact *itemFact = fact ? fact->findItemFact(itemType) : nullptr;
    return itemFact ? itemFact->initialScope : noScope;
}

FICompItemRef *makeDirectRef(FILabel *label, const LabelFact *fact, const String &itemType, int begin, int length)
{
    return new FICompItemRef(label, itemType, initialScopeOf(fact, itemType), begin, length);  // owned by the label
}

}  // namespace pim
