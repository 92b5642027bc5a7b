#pragma once

// The env array of an interpreter mirrors the program's environment store both ways: writes
// and unsets of env(name) change the store, and changes of the store reach env.

#include "foundation/configuration/environ.h"

#include <tcl.h>

namespace pim {

class TclEnvironSubscriber : public EnvironSubscriber {
public:
    explicit TclEnvironSubscriber(Tcl_Interp *interp) : interp_(interp) {}

    void variableSet(const char *name) override;
    void variableRemoved(const char *name) override;

    // Fills env from the store and ties the two together until the array goes.
    static void setUp(Tcl_Interp *interp);

private:
    static char *traceEnvironment(ClientData, Tcl_Interp *, const char *, const char *, int);

    Tcl_Interp *interp_;
};

// socket refuses "-server" in this program.
void restrictSocketCommand(Tcl_Interp *interp);

}  // namespace pim
