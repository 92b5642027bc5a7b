#pragma once

// The brokers of all hosts: one implementation with one connection per host ("" for the
// default host). A host whose connection could not be made is tried again by the next
// request to it.

#include "orb/admin/remoteimp.h"

#include <vector>

namespace pim {

class BrokerImplementation : public RemoteImp {
public:
    using RemoteImp::RemoteImp;
    ~BrokerImplementation() override;

    void attachProxy(ORB_proxy *proxy) override {}
    void connectionClosed(ServerConnection *connection) override;
    ServerConnection *connectionFor(const OBID &target, int method, const String &host) override;

    struct BrokerConnection {
        String host;
        ServerConnection *connection;
    };
    const std::vector<BrokerConnection> &entries() const { return entries_; }

private:
    BrokerConnection *entryOf(const String &host);

    std::vector<BrokerConnection> entries_;
    bool destroying_ = false;
};

}  // namespace pim
