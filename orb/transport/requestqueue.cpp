/*
 * Refuses deferred sending: the three entry points leave the request untouched and hand their own
 * name to one helper, which raises INTERNAL on the current exception handler and supplies the -1
 * they return.
 */
#include "orb/transport/requestqueue.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/orbmessages.h"

namespace pim {

namespace {

// The message names the operation that was asked for.
int unsupported(const char *operation)
{
    ExceptionHandler::current()->raise(INTERNAL, orbmessages::deferredUnsupported) << operation;
    return -1;
}

}  // namespace

int RequestQueue::sendDeferred(AbstractRequest *, int)
{
    return unsupported("RequestQueue::sendDeferred");
}

int RequestQueue::pollDeferred(AbstractRequest *)
{
    return unsupported("RequestQueue::pollDeferred");
}

int RequestQueue::collectDeferred(AbstractRequest *)
{
    return unsupported("RequestQueue::collectDeferred");
}

}  // namespace pim
