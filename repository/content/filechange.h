#pragma once

// A file that a rename replaced: its identifier, then its successor's. The client passes these on
// and reads none of them.

#include "orb/calls/orb_sequence.h"
#include "repository/content/identitychange.h"

namespace pim {

struct FileChange : IdentityChange {};

}  // namespace pim
