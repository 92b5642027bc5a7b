#pragma once

// An implementation that serves every object in a server of its own (the "unshared" policy):
// one connection per object, made to the host where the name server says the object lives.

#include "orb/admin/remoteimp.h"

#include <vector>

namespace pim {

class ObjectImplementation : public RemoteImp {
public:
    using RemoteImp::RemoteImp;
    ~ObjectImplementation() override;

    void attachProxy(ORB_proxy *proxy) override;
    void connectionClosed(ServerConnection *connection) override;
    ServerConnection *connectionFor(const OBID &target, int method, const String &host) override;

    // One object and its connection (null until one could be made), in the order the objects
    // were first used.
    struct ObjServAssoc {
        OBID object;
        ServerConnection *connection;
    };
    const std::vector<ObjServAssoc> &associations() const { return associations_; }

private:
    ObjServAssoc *associationOf(const OBID &object);

    std::vector<ObjServAssoc> associations_;
};

}  // namespace pim
