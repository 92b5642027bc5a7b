#pragma once

// The probe a TCP connection sends before a request when its probe interval has passed: the
// client's time, answered by one int (1 asks the client to move to another server).

#include "orb/calls/abstractrequest.h"

#include <cstdint>

namespace pim {

class ORB_Args;

class ProbeRequest : public AbstractRequest {
public:
    ProbeRequest(ServerConnection *connection, std::int32_t time, ORB_Args &arguments);

    ServerConnection *locateConnection() override { return connection_; }

protected:
    void writeAddressing(ORB_ostream &message) override;
    void readResults(MemRecStream &record) override;
    bool failedImplementation(int code, ImplementationFacts &facts) override;
    void reportFailedCall() override;

private:
    ServerConnection *connection_;
    std::int32_t time_;
    ORB_Args *arguments_;
};

}  // namespace pim
