#pragma once

// An item type that a label's text defines or refers to, with the scope a new reference to
// such an item gets and the scopes it may be given.

#include "diagram/components/knowledge/itemscope.h"
#include "foundation/text/string.h"

namespace pim {

class ItemFact {
public:
    String itemType;  // "cl", "de", "pe", "st", "rs"
    int initialScope = noScope;  // an ItemScope
    int allowedScopes = 0;  // ItemScopeBit values
};

}  // namespace pim
