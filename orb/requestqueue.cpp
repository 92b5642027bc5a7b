#include "orb/requestqueue.h"

#include "foundation/exceptionhandler.h"

namespace pim {

namespace {

// The fields are those the message has always carried: a source name and a line.
int unsupported(int line)
{
    ExceptionHandler::current()->raise(INTERNAL, 120017) << "requestque" << line;
    return -1;
}

} // namespace

int RequestQueue::sendDeferred(AbstractRequest *, int) { return unsupported(198); }

int RequestQueue::pollDeferred(AbstractRequest *) { return unsupported(205); }

int RequestQueue::collectDeferred(AbstractRequest *) { return unsupported(212); }

} // namespace pim
