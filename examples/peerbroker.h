#pragma once

// The examples' start against the test peer: the peer started with its arguments (a scenario,
// a log, a time limit) and the broker opened on the port it names. The destructor releases the
// cached states (their cycles of handles go before the broker does), closes the broker and
// stops the peer.

#include "foundation/messages/exceptionhandler.h"
#include "orb/admin/orb_open.h"
#include "orb/wire/obid.h"
#include "repository/model/cachedstate.h"

#include "tests/peer/peerprocess.h"

#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pim {

// The identifier of an object of the peer's repository, as the client sees it.
inline OBID peerId(const char *className, std::uint32_t serial)
{
    constexpr std::uint32_t repositoryImplementation = 0x00030001;
    constexpr std::uint32_t peerHost = 0x7F000001;
    return OBID(serial, peerHost, 0, className, repositoryImplementation, 0);
}

class PeerBroker {
public:
    PeerBroker(char *program, const char *peer, const std::vector<std::string> &arguments) : process_(peer, arguments)
    {
        signal(SIGPIPE, SIG_IGN);
        if (!process_.started()) {
            std::fprintf(stderr, "%s: the test peer %s did not start\n", program, peer);
            return;
        }
        std::string portArgument = "-Q5_brokerport=" + std::to_string(process_.brokerPort);
        char *orbArguments[] = {program, portArgument.data(), nullptr};
        int orbArgc = 2;
        opened_ = orb_open(orbArgc, orbArguments) == 0;
        if (!opened_) ExceptionHandler::current()->print();
    }
    PeerBroker(const PeerBroker &) = delete;
    PeerBroker &operator=(const PeerBroker &) = delete;
    ~PeerBroker()
    {
        if (!opened_) return;
        releaseCachedStates();
        orb_close();
    }

    bool opened() const { return opened_; }

private:
    testing::PeerProcess process_;
    bool opened_ = false;
};

}  // namespace pim
