#pragma once

// The binding of a print-out class: the print-out joined to a Tcl object named by the object
// system's rule for unnamed objects ("@<class><serial>&"), whose info boxes the script's
// printInfoBox body draws and whose deletion waits for a running print. Not collected: a script
// deletes it, and with it the print-out's picture.
//
//     using TclCADPrintOut = TclKindPrintOut<CADPrintOut>;

#include "print/tcl/scriptprint.h"
#include "print/tcl/tclprintout.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclobject.h"

#include <utility>

namespace pim {

template <class Kind> class TclKindPrintOut : public Kind, public TclObject {
public:
    template <class... Arguments> explicit TclKindPrintOut(TclClass *cls, Arguments &&...arguments)
        : Kind(std::forward<Arguments>(arguments)...), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
    {}
    ~TclKindPrintOut() override { callDestructor(); }

    void *castTo(const std::type_info &type) override { return castToSelfOr<TclKindPrintOut, Kind>(this, type); }
    void printInfoBox(GrDevice &device) override { drawInfoBoxByScript(*this, device); }
    int deleteFromScript() override { return ScriptPrint::deleteFromScript(*this); }
};

}  // namespace pim
