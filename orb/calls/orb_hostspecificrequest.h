#pragma once

// A method call sent to the server of a given host instead of the one found by default.

#include "orb/calls/orb_request.h"

namespace pim {

class ORB_HostSpecificRequest : public ORB_Request {
public:
    ORB_HostSpecificRequest(const OBID &target, const String &host, const InterfaceDescriptor &descriptor, int row,
                            ORB_Args *arguments);

    const String &host() const { return host_; }

protected:
    String failureHost() const override { return host_; }
    void reportFailedCall() override;

private:
    String host_;
};

}  // namespace pim
