/*
 * Puts the message into the current handler and at once has returnTclError turn everything pending
 * there, earlier messages included, into the Tcl error.
 */
#include "tclobj/objects/tclexception.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/tclerror.h"

namespace pim {

TclException::TclException(int number) : Message(ERROR, number) {}

TclException::TclException(const String &text) : Message(ERROR, text.text()) {}

Message *TclException::clone() const
{
    return new TclException(*this);
}

int TclException::raise()
{
    ExceptionHandler::current()->raise(*this);
    return returnTclError();
}

}  // namespace pim
