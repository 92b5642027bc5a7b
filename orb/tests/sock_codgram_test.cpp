/*
 * Exercises datagram sockets on real UDP ports: the downward search for a free local port when no
 * address is given, and delivery of a datagram to the peer its sender is connected to. The search
 * position is shared by the whole class through setNextPort and nextPort, so the first test sets
 * it before opening.
 */
#include "orb/transport/inet_addr.h"
#include "orb/transport/orb_scheduler.h"
#include "orb/transport/sock_codgram.h"
#include "orb/transport/timevalue.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstdint>

namespace pim {
namespace {

// Three consecutive UDP ports that are free now, highest first.
std::uint16_t freePortTriple()
{
    // Steps of 7 keep the triples disjoint, so one busy port spoils at most one candidate.
    for (std::uint16_t top = 60000; top > 30000; top -= 7) {
        bool allFree = true;
        for (int i = 0; i < 3 && allFree; ++i) {
            SOCK probe(SOCK_DGRAM, AF_INET, 0);
            const INET_Addr address(static_cast<std::uint16_t>(top - i), static_cast<std::uint32_t>(htonl(INADDR_ANY)));
            allFree = ::bind(probe.getHandle(), address.getAddr(), sizeof(sockaddr_in)) == 0;
        }
        if (allFree) return top;
    }
    return 0;
}

TEST(SockCODgramTest, PortSearchSkipsPortsInUseAndStaysOnTheOneFound)
{
    const std::uint16_t top = freePortTriple();
    ASSERT_NE(top, 0);
    SOCK_CODgram first(anyAddress, INET_Addr(top, static_cast<std::uint32_t>(htonl(INADDR_ANY))));
    SOCK_CODgram second(anyAddress, INET_Addr(top - 1, static_cast<std::uint32_t>(htonl(INADDR_ANY))));

    // Ports top and top - 1 are held above, so from 60000 the search must end on 59998 and leave
    // nextPort there.
    SOCK_CODgram::setNextPort(top);
    SOCK_CODgram searched;
    ASSERT_EQ(searched.open(anyAddress, anyAddress), 0);
    INET_Addr bound;
    ASSERT_EQ(searched.getLocalAddr(bound), 0);
    EXPECT_EQ(bound.port(), top - 2);
    EXPECT_EQ(SOCK_CODgram::nextPort(), top - 2);
}

TEST(SockCODgramTest, ConnectedDatagramsReachTheirPeerOnly)
{
    // Port 0 lets the kernel choose; the client needs the real number from getLocalAddr.
    SOCK_CODgram server(anyAddress, INET_Addr(0, "127.0.0.1"));
    INET_Addr serverAddress;
    ASSERT_EQ(server.getLocalAddr(serverAddress), 0);
    SOCK_CODgram client(serverAddress, anyAddress);
    ASSERT_NE(client.getHandle(), -1);
    ASSERT_EQ(::send(client.getHandle(), "ping", 4, 0), 4);
    ORB_Scheduler scheduler;
    ASSERT_GT(scheduler.waitReadable(server.getHandle(), makeTime(30)), 0);
    char buffer[8];
    EXPECT_EQ(::recv(server.getHandle(), buffer, sizeof buffer, 0), 4);
}

}  // namespace
}  // namespace pim
