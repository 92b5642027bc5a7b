#include "orb/calls/imagerequest.h"

namespace pim {

ImageRequest::ImageRequest(const OBID &target, const InterfaceDescriptor &descriptor, PackedObject &state)
    : ORB_Request(target, descriptor, 0, &arguments_),
      result_(ORB_AbstractArgument::out, &state), vector_{&result_, nullptr}, arguments_(vector_, 0)
{}

void ImageRequest::reportFailedCall()
{
    ExceptionHandler::current()->raise(ERROR, 120050) << descriptor().displayName;
}

}  // namespace pim
