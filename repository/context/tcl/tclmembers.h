#pragma once

// The member vocabulary of the context's Tcl classes: that of every Tcl class (tclobj) and the
// broker's objects' words and results.

#include "orb/scripting/tclobjectmembers.h"
#include "tclobj/objects/tclmembers.h"
