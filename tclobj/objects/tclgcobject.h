#pragma once

// The base of objects that nothing owns: the collector deletes them once no reachable text
// names them. Unnamed ones are called "@<class><serial>&".

#include "tclobj/objects/tclobject.h"

namespace pim {

class TclGCObject : public TclObject {
public:
    explicit TclGCObject(TclClass *cls);
    TclGCObject(TclClass *cls, const char *name);
    ~TclGCObject() override;

    int isCollectable() const override { return 1; }

    // The class GCObject, for bindings that derive from it.
    static TclClass *gcClass;
    static void registerGCObjectClass();
};

// GCControl collect | collectInterval ?n? | startScript ?s? | endScript ?s? | <statistic>
int gcControlCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);

}  // namespace pim
