#pragma once

// The server's side of "_packObject()": the argument vector of the reply, which owns its one
// result, a packed state that the object's proxy packs itself into when its state is loaded.
// Each call has its own vector, so replies can be built while another is in use.

#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"

#include <memory>

namespace pim {

class OBID;

class PackObjectReply {
public:
    explicit PackObjectReply(const OBID &id);
    PackObjectReply(const PackObjectReply &) = delete;
    PackObjectReply &operator=(const PackObjectReply &) = delete;

    ORB_Args &arguments() { return arguments_; }
    PackedObject &state() { return *result_.value(); }

private:
    ORB_Arg<PackedObject> result_;
    ORB_AbstractArgument *vector_[2];
    ORB_Args arguments_;
};

std::unique_ptr<PackObjectReply> packObjectReply(const OBID &id);

}  // namespace pim
