#pragma once

// The scope codes with which item references are written (FICompItemRef::initialScope,
// PIPropItemRef::scope), their texts, and their conversions to and from the repository's
// Item::Scope. The codes travel on the wire as ints.

#include "repository/handles.h"
#include "repository/model/enumerationnames.h"

namespace pim {

struct ScopeCode {
    enum : int { scopePhase = 0, scopeSystem = 1, scopeFile = 2, noScope = 3 };

    // "scopePhase", "scopeSystem", "scopeFile", "noScope".
    static const EnumerationNames names;

    // 0 gives scopePhaseRef, 1 scopeSystem, 2 scopeFile, 3 and any other code noScope.
    static Item::Scope itemScopeFromScope(int code);
    // Both phase scopes give 0, scopeFile 2; scopeSystem, noScope and any other value 1.
    static int scopeFromItemScope(Item::Scope scope);
};

}  // namespace pim
