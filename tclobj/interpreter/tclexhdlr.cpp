/*
 * Tests interp at each call, so one handler can outlive the interpreter.
 */
#include "tclobj/interpreter/tclexhdlr.h"

#include "tclobj/objects/tclerror.h"

namespace pim {

void TclExHdlr::print()
{
    if (interp)
        messagesToTclResult(*this);
    else
        ExceptionHandler::print();
}

}  // namespace pim
