#pragma once

// The variables a script can reach, read as roots of the collector: those of every namespace and
// of every active procedure frame, scalars and array elements (names and values). They are
// found and read through the Tcl procedures taken when the interpreter was made, so that no
// command a script defines later (a namespace's own `set`, a renamed `info`) takes part, and
// read so that no variable trace of a script runs.

#include "tclobj/objects/zltclglobs.h"

namespace pim {

class ObjectMarks;

class VariableRoots {
public:
    // Takes the procedures from a new interpreter, before any script has run in it.
    static void capture(Tcl_Interp *interp);
    static void forget();
    // Whether the variables can be read; without them no collection may run.
    static bool isReady();
    // Marks the objects named by every reachable variable.
    static void mark(Tcl_Interp *interp, ObjectMarks &marked);
};

}  // namespace pim
