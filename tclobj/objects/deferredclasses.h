#pragma once

// Classes whose code is loaded when a script first needs one of them. Until then each name is
// a placeholder command; calling it, or looking the class up, runs the loader, which registers
// the real classes under the same names (replacing the placeholders), and the call goes on to
// the real class. When the loader cannot register them, its messages are the call's error.

#include <tcl.h>

namespace pim {

class DeferredClasses {
public:
    using Loader = bool (*)();  // false, with messages raised, when the classes cannot be had

    // Makes a placeholder command for each of the names (an array of count names).
    static void add(Tcl_Interp *interp, const char *const *names, int count, Loader loader);
    // When the command is a placeholder, runs its loader and answers true; the caller then
    // looks the name up again. False for any other command.
    static bool loadIfPlaceholder(const Tcl_CmdInfo &command);

private:
    static int placeholderCommand(ClientData loader, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
};

}  // namespace pim
