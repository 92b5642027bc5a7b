#include "repository/model/stubinvocation.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"
#include "orb/calls/orb_request.h"

namespace pim {

int invokeStub(ORB_Request &request)
{
    const MessageMark mark;
    if (request.invoke(0) != 0) return -1;
    // Outputs that did not decode (120018) and errors of the server come as ERROR messages.
    for (int severity = ERROR; severity <= FATAL; ++severity)
        if (ExceptionHandler::current()->hasSeverity(severity, mark.index())) return -1;
    return 0;
}

}  // namespace pim
