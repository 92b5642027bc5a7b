#pragma once

// Commands that come from libraries the program loads when a script first calls one of them:
// lempty and lvarpop of the extended Tcl library, and the script debugger's debug command.

#include <tcl.h>

namespace pim {

// Registers lempty and lvarpop (only those two of the library's list commands); the library
// is loaded on their first call.
bool registerListHelpers(Tcl_Interp *interp);
// debug ?-now? ?0|1?: starts (1) or stops (0) the script debugger; without a value, whether it
// is on. Its library is loaded on the first call.
void registerDebugCommand(Tcl_Interp *interp);

}  // namespace pim
