#pragma once

// What the toolkit's test commands (testMenu, testBrowser, testArea) share: a failure that
// leaves its text in the interpreter result.

#include "tclobj/objects/zltclglobs.h"

#include <tcl.h>

namespace pim {

// The result set to the format with the word in it (one "%s"): TCL_ERROR.
inline int testCommandFailure(const char *format, const char *word)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_ObjPrintf(format, word));
    return TCL_ERROR;
}

}  // namespace pim
