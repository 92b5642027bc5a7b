/*
 * Raises two ERROR messages on the current handler, the reason before the failed operation, which
 * takes the name.
 */
#include "diagram/image/imagemessages.h"

#include "foundation/messages/exceptionhandler.h"

namespace pim::imagemessages {

void raiseRefusal(int reason, int failed, const String &name)
{
    ExceptionHandler *handler = ExceptionHandler::current();
    handler->raise(ERROR, reason);
    handler->raise(ERROR, failed) << name;
}

}  // namespace pim::imagemessages
