#pragma once

// Handles on the services every client reaches under fixed identifiers: the name server and
// the per-host broker.

namespace pim {

class Broker;
class NameServer;

// Null, with 120015 raised, only if the fixed identifier text were damaged.
NameServer wellKnownNameServer();
Broker wellKnownBroker();

} // namespace pim
