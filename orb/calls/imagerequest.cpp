/*
 * Builds the request for row 0 with a single output argument, the caller's state.
 */
#include "orb/calls/imagerequest.h"

#include "orb/orbmessages.h"

namespace pim {

// Members initialise in declaration order, so result_ exists before vector_ points to it; flags 0
// leave the state owned by the caller.
ImageRequest::ImageRequest(const OBID &target, const InterfaceDescriptor &descriptor, PackedObject &state)
    : ORB_Request(target, descriptor, 0, &arguments_),
      result_(ORB_AbstractArgument::out, &state), vector_{&result_, nullptr}, arguments_(vector_, 0)
{}

void ImageRequest::reportFailedCall()
{
    ExceptionHandler::current()->raise(ERROR, orbmessages::stateNotFetched) << descriptor().displayName;
}

}  // namespace pim
