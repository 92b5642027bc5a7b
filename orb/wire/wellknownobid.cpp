/*
 * Defines the identifier texts as constant pointers to literals, set before any dynamic
 * initialization runs.
 */
#include "orb/wire/wellknownobid.h"

namespace pim {

const char *const WellKnownOBID::broker = "Broker:UAAAAAAAAAAAAAAABAAEAAQAAAAAA";
const char *const WellKnownOBID::nameServer = "NameServer:UAAAAAAAAAAAAAAACAAIAAQAAAAAA";
const char *const WellKnownOBID::lockManager = "LockManager:UAAAAAAAAAAAAAAADAGQAAQAAAAAA";

}  // namespace pim
