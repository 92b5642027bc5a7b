#pragma once

// registry get|set|create|delete <root> <key> ?<value name>? ?<data>?: string values and keys of
// the user's key store; logdrives: the list of the machine's drives (the mount points of its
// local file systems).

#include <tcl.h>

namespace pim {

int registryCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int logdrivesCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// The start-up steps that register them.
void registerRegistryCommand(Tcl_Interp *interp);
void registerLogdrivesCommand(Tcl_Interp *interp);

}  // namespace pim
