/*
 * Ties the scope codes to their texts and to the repository's scopes. The two conversions are not
 * inverses: code 3 becomes Item::noScope, which comes back as 1.
 */
#include "diagram/image/scopecode.h"

namespace pim {

namespace {

const EnumerationName scopeRows[] = {
    {"scopePhase", ScopeCode::scopePhase},
    {"scopeSystem", ScopeCode::scopeSystem},
    {"scopeFile", ScopeCode::scopeFile},
    {"noScope", ScopeCode::noScope},
};

}  // namespace

// The count must match the rows above, so a new scope changes both.
const EnumerationNames ScopeCode::names{scopeRows, 4};

Item::Scope ScopeCode::itemScopeFromScope(int code)
{
    switch (code) {
        case scopePhase: return Item::scopePhaseRef;
        case scopeSystem: return Item::scopeSystem;
        case scopeFile: return Item::scopeFile;
        default: return Item::noScope;
    }
}

int ScopeCode::scopeFromItemScope(Item::Scope scope)
{
    switch (scope) {
        case Item::scopePhaseDef:
        case Item::scopePhaseRef: return scopePhase;
        case Item::scopeFile: return scopeFile;
        default: return scopeSystem;
    }
}

}  // namespace pim
