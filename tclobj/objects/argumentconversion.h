#pragma once

// Conversions of command arguments with Tcl's wording for their failures, for commands that
// take numbers, list indexes and lists.

#include <tcl.h>

#include <string>
#include <vector>

namespace pim {

// A number in C notation (decimal, "0x" hexadecimal, leading "0" octal), white space allowed
// after it; otherwise "expected integer but got ..." in the result and TCL_ERROR.
int getLongArg(Tcl_Interp *interp, const char *text, long *value);
// As getLongArg for unsigned numbers; a leading "-" is refused. The failure text is appended
// to the result.
int getUnsignedArg(Tcl_Interp *interp, const char *text, unsigned long *value);
// A list index as an integer expression in which a leading "end" stands for count - 1 and a
// leading "len" for count ("end-1" is count - 2).
int relativeIndex(Tcl_Interp *interp, const char *text, int count, long *value);
// The elements of a Tcl list; false with Tcl's message in the result when the text is no list.
bool splitList(Tcl_Interp *interp, const char *text, std::vector<std::string> &elements);

}  // namespace pim
