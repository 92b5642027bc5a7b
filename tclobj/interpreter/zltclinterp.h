#pragma once

// The holder of the one main interpreter: creating it creates the interpreter, registers the
// extension commands and the core classes of the object system in a fixed order (later
// registrations win name clashes; super classes must exist before their subclasses) and
// installs the Tcl layer's exception handler; deleting it deletes the interpreter.

#include "tclobj/objects/zltclglobs.h"

namespace pim {

class ZlTclInterp : public ZlTclGlobs {
public:
    ZlTclInterp();
    ~ZlTclInterp() override;
    ZlTclInterp(const ZlTclInterp &) = delete;
    ZlTclInterp &operator=(const ZlTclInterp &) = delete;

    // One step of the start-up sequence; other subsystems' commands take their place in it.
    struct RegistrationStep {
        const char *what;
        void (*run)(Tcl_Interp *interp);
    };
    static const RegistrationStep *registrationSteps();
};

}  // namespace pim
