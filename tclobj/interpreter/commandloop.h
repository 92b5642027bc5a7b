#pragma once

// The interactive command loop: reads commands line by line from the interpreter's standard
// input, prompting with the scripts in tcl_prompt1 and tcl_prompt2 (else "% " and "> "),
// evaluates each complete command and shows its result, and evaluates "exit 0" when the input
// ends.

#include <tcl.h>

namespace pim {

// Returns 1 when the final exit script returns at all.
int commandLoop(Tcl_Interp *interp);

}  // namespace pim
