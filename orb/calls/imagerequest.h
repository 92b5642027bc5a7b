#pragma once

// The fetch of an object's whole packed state: row 0, "_packObject()", of its interface.

#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/orb_request.h"

namespace pim {

class PackedObject;

class ImageRequest : public ORB_Request {
public:
    // The state is decoded into the caller's PackedObject.
    ImageRequest(const OBID &target, const InterfaceDescriptor &descriptor, PackedObject &state);

protected:
    void reportFailedCall() override;

private:
    ORB_Arg<PackedObject> result_;
    ORB_AbstractArgument *vector_[2];
    ORB_Args arguments_;
};

}  // namespace pim
