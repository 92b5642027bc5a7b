#pragma once

// The ORB:: commands: the scripts' entry points into the broker (the nil object, the name
// server, the lock manager, the local broker) and conversions of implementation ids and
// object identifiers.

namespace pim {

void registerOrbTclCommands();

}  // namespace pim
