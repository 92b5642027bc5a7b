/*
 * Supplies the parts of a request that are special to a probe: the time written as its addressing,
 * and the answer decoded into the caller's argument list, which must outlive the request. Failures
 * are described by asking the ORB_core which implementation the connection belongs to.
 */
#include "orb/transport/proberequest.h"

#include "orb/calls/orb_args.h"
#include "orb/calls/orb_core.h"
#include "orb/orbmessages.h"
#include "orb/wire/memrecstream.h"

namespace pim {

ProbeRequest::ProbeRequest(ServerConnection *connection, std::int32_t time, ORB_Args &arguments)
    : AbstractRequest(probe), connection_(connection), time_(time), arguments_(&arguments)
{}

void ProbeRequest::writeAddressing(ORB_ostream &message)
{
    message << time_;
}

void ProbeRequest::readResults(MemRecStream &record)
{
    arguments_->decode(record, 2);
}

bool ProbeRequest::failedImplementation(int, ImplementationFacts &facts)
{
    return ORB_core::instance()->implementationOfConnection(connection_, facts);
}

void ProbeRequest::reportFailedCall()
{
    ImplementationFacts facts;
    // facts.name is used only when the lookup succeeded; otherwise the error is still raised, with
    // a placeholder.
    const bool known = ORB_core::instance()->implementationOfConnection(connection_, facts);
    ExceptionHandler::current()->raise(ERROR, orbmessages::probeFailed) << (known ? facts.name : String("<unknown>"));
}

}  // namespace pim
