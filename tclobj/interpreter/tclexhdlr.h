#pragma once

// The exception handler of the Tcl layer: printing its messages means writing them into the
// interpreter result; without an interpreter they go to the log stream as usual.

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/zltclglobs.h"

namespace pim {

class TclExHdlr : public ExceptionHandler, public ZlTclGlobs {
public:
    void print() override;
};

}  // namespace pim
