/*
 * Opens a datagram socket, binds its local end and then connects it to the peer. When neither
 * address is given, an IPv4 socket gets its port from a downward search whose position,
 * nextFreePort, is shared by every socket in the process.
 */
#include "orb/transport/sock_codgram.h"

#include "orb/transport/inet_addr.h"
#include "orb/transport/socketerror.h"

#include <cerrno>

namespace pim {

namespace {

constexpr std::uint16_t highestPort = 65535;
constexpr std::uint16_t highestReservedPort = 1024;

std::uint16_t nextFreePort = highestPort;

int bindTo(int handle, const Addr &address)
{
    return ::bind(handle, address.getAddr(), static_cast<socklen_t>(address.size())) == -1 ? -1 : 0;
}

int connectTo(int handle, const Addr &address)
{
    return ::connect(handle, address.getAddr(), static_cast<socklen_t>(address.size())) == -1 ? -1 : 0;
}

}  // namespace

SOCK_CODgram::SOCK_CODgram(const Addr &remote, const Addr &local, int family, int protocol)
{
    if (SOCK::open(SOCK_DGRAM, family, protocol) == -1) {
        printSocketError("SOCK::SOCK");
        return;
    }
    if (open(remote, local, family, protocol) == -1) printSocketError("SOCK_CODgram");
}

int SOCK_CODgram::open(const Addr &remote, const Addr &local, int family, int protocol)
{
    if (getHandle() == -1 && SOCK::open(SOCK_DGRAM, family, protocol) == -1) return -1;
    // The test is for the anyAddress object itself, so another address with equal contents counts
    // as given.
    const bool remoteGiven = &remote != &anyAddress;
    const bool localGiven = &local != &anyAddress;
    // Binding must come first, because connecting an unbound socket makes the system pick a local
    // port.
    if (localGiven && bindTo(getHandle(), local) == -1) return -1;
    if (remoteGiven) return connectTo(getHandle(), remote);
    if (!localGiven && family == AF_INET) return bindFreePort(getHandle());
    return 0;
}

int SOCK_CODgram::bindFreePort(int handle)
{
    const std::uint16_t start = nextFreePort;
    for (;;) {
        const INET_Addr address(nextFreePort, static_cast<std::uint32_t>(htonl(INADDR_ANY)));
        // The position stays on the port found; while that port is still taken, the next search
        // steps past it.
        if (bindTo(handle, address) == 0) return 0;
        // Only a port in use is worth another try; any other error would likely repeat on each
        // port.
        if (errno != EADDRINUSE) return -1;
        // From 1026 the search moves to 1025; from there 1024 is reserved, so it wraps to 65535.
        nextFreePort = nextFreePort - 1 <= highestReservedPort ? highestPort : nextFreePort - 1;
        if (nextFreePort == start) return -1;
    }
}

std::uint16_t SOCK_CODgram::nextPort()
{
    return nextFreePort;
}

// Kept within the searched range, so that the search always comes back to where it began.
void SOCK_CODgram::setNextPort(std::uint16_t port)
{
    nextFreePort = port <= highestReservedPort ? highestPort : port;
}

}  // namespace pim
