#pragma once

// The class the wrappers of a member's answers default to: the registered Tcl class of that
// name when it wraps broker objects, else TclORB_Object, so that members answer the same
// names before and after the repository's Tcl classes are registered:
//
//     TclORB_Object::tclName(result, tclWrapperClass("Corporate"))

namespace pim {

class TclClass;

TclClass *tclWrapperClass(const char *className);

}  // namespace pim
