/*
 * Numbers each transmission and limits its re-sends; retry passes the need for a new credential to
 * the next send through a flag.
 */
#include "orb/transport/pendingrequest.h"

#include "orb/transport/requestqueue.h"

namespace pim {

namespace {

// Unsigned, so it wraps to 0 after 4294967295.
std::uint32_t nextRequestId = 1;

}  // namespace

PendingRequest::PendingRequest(AbstractRequest *request, ServerConnection *connection, int flags)
    : flags_(flags), id_(nextRequestId++), request_(request), connection_(connection)
{}

bool PendingRequest::retry()
{
    if (retries_-- < 0) return false;
    flags_ |= RequestQueue::renewCredential;
    return true;
}

bool PendingRequest::oneWay() const
{
    return (flags_ & RequestQueue::oneWay) != 0;
}

}  // namespace pim
