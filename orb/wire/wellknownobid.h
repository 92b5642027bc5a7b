#pragma once

// The fixed identifiers under which the deployed servers offer the per-host broker, the name
// server and the lock manager. They are kept in text form and parsed with OBID::fromString
// when first needed; these are the only definitions.

namespace pim {

struct WellKnownOBID {
    static const char *const broker;  // class "Broker", serial 1, implementation 1.1
    static const char *const nameServer;  // class "NameServer", serial 2, implementation 2.1
    static const char *const lockManager;  // class "LockManager", serial 3, implementation 100.1
};

}  // namespace pim
