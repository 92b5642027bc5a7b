#pragma once

// An item that a rename replaced: its identifier, then its successor's.

#include "orb/calls/orb_sequence.h"
#include "repository/content/identitychange.h"

namespace pim {

struct ItemChange : IdentityChange {};

}  // namespace pim
