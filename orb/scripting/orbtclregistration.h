#pragma once

// The Tcl side of the broker: the ORB:: commands and the Tcl classes of broker objects and
// services, registered once per process by the binding groups that need them.

namespace pim {

void registerOrbTclClasses();

}  // namespace pim
