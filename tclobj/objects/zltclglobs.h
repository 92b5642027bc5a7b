#pragma once

// The one main interpreter of the program, reachable from every class that talks to Tcl.

#include <tcl.h>

namespace pim {

class ZlTclGlobs {
public:
    virtual ~ZlTclGlobs() = default;

    // Null before the interpreter holder is made and after it is deleted.
    static Tcl_Interp *interp;
};

}  // namespace pim
