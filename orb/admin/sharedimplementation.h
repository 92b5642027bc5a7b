#pragma once

// An implementation whose objects all live in one server: one connection, shared by all of
// them (the "shared" and "external" policies).

#include "orb/admin/remoteimp.h"

namespace pim {

class SharedImplementation : public RemoteImp {
public:
    using RemoteImp::RemoteImp;
    ~SharedImplementation() override;

    void attachProxy(ORB_proxy *proxy) override;
    void connectionClosed(ServerConnection *connection) override;
    // Made on the first request that needs it, and tried again by the next one while none
    // could be made; the host asked for is not used.
    ServerConnection *connectionFor(const OBID &target, int method, const String &host) override;

    ServerConnection *connection() const { return connection_; }

private:
    ServerConnection *connection_ = nullptr;
};

}  // namespace pim
