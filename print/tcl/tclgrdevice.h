#pragma once

// The Tcl class "GrDevice": a device lent to a script while it draws a page's info box. The
// object wraps the device without owning it and lives only for that call; scripts cannot make
// one ("new" answers no object).

#include "tclobj/objects/tclgcobject.h"

namespace pim {

class GrDevice;

class TclGrDevice : public TclGCObject {
public:
    explicit TclGrDevice(GrDevice &device);

    GrDevice &device() const { return device_; }

    static TclClass *deviceClass;
    static void registerClass();

private:
    GrDevice &device_;
};

}  // namespace pim
