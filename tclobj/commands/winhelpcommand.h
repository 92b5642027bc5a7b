#pragma once

// The Tcl command WinHelp: «WinHelp helpFile command data» shows a help file in the viewer
// program that the configuration variable Q5_help_viewer names, at a context ("CONTEXT" and a
// number) or with its finder (any other command word).

#include <tcl.h>

namespace pim {

void registerWinHelpCommand(Tcl_Interp *interp);

}  // namespace pim
