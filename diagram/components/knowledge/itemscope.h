#pragma once

// The initial scope that a new item reference gets: the words the item-reference snapshot shows.

namespace pim {

enum ItemScope : int { scopePhase = 0, scopeSystem = 1, scopeFile = 2, noScope = 3 };

// The sets of allowed scopes are bit sets of these.
enum ItemScopeBit : int { phaseScopeBit = 1, systemScopeBit = 2, fileScopeBit = 4 };

}  // namespace pim
