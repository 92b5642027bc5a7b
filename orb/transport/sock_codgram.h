#pragma once

// A UDP socket connected to one peer, so that every send and receive goes to and comes from
// that peer only.

#include "orb/transport/sock.h"

#include <sys/socket.h>

#include <cstdint>

namespace pim {

class Addr;

class SOCK_CODgram : public SOCK_Connect {
public:
    SOCK_CODgram() = default;
    // Prints "SOCK::SOCK" when no socket can be made, "SOCK_CODgram" when binding or
    // connecting fails.
    SOCK_CODgram(const Addr &remote, const Addr &local, int family = AF_INET, int protocol = 0);

    // Remote and local may be anyAddress. A given local address is bound; a given remote one
    // is connected. With both any, an IPv4 socket is bound to a free port by the port search.
    // 0 or -1; a socket whose bind or connect failed stays open for the caller to close.
    int open(const Addr &remote, const Addr &local, int family = AF_INET, int protocol = 0);

    // The port search: binds to the any-address on the next free port, counting down from
    // 65535 and wrapping above 1024, until every port was tried once. The next port to try is
    // process-wide and stays on the port found.
    static int bindFreePort(int handle);
    static std::uint16_t nextPort();
    static void setNextPort(std::uint16_t port);
};

}  // namespace pim
