/*
 * Sends a call to one named host: the base class gets the request's parts, and this class keeps
 * the host to name it in the failure message.
 */
#include "orb/calls/orb_hostspecificrequest.h"

#include "orb/orbmessages.h"

namespace pim {

ORB_HostSpecificRequest::ORB_HostSpecificRequest(const OBID &target, const String &host,
                                                 const InterfaceDescriptor &descriptor, int row, ORB_Args *arguments)
    : ORB_Request(target, descriptor, row, arguments), host_(host)
{}

void ORB_HostSpecificRequest::reportFailedCall()
{
    ExceptionHandler::current()->raise(ERROR, orbmessages::callOnHostFailed)
        << descriptor().displayName << method().signature << host_;
}

}  // namespace pim
