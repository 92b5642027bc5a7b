#pragma once

// The commands of report scripts over lists of objects:
//
//     query ?-unique? ?-list? ?-nilskip? ?-select method? ?-hash methodlist?
//           ?-methodseparator character? ?condition? list
//     osort method_1 ?options? ?method_2 ?options?? ... list
//     flatten list

#include "tclobj/objects/zltclglobs.h"

namespace pim {

// Registers query, osort and flatten and the class QueryObject in the main interpreter.
void registerQueryCommands();

int queryCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int osortCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int flattenCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);

}  // namespace pim
