/*
 * Sends messages to the Tcl result when an interpreter is set, otherwise to the base class's
 * print.
 */
#include "tclobj/tclexhdlr.h"

#include "tclobj/tclerror.h"

namespace pim {

void TclExHdlr::print()
{
    if (interp)
        messagesToTclResult(*this);
    else
        ExceptionHandler::print();
}

}  // namespace pim
