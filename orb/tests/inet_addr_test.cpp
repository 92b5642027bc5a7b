/*
 * Checks how internet addresses are set from dotted texts and host names, in which byte order they
 * are read back, and how they compare with each other and with typeless addresses.
 */
#include "orb/transport/inet_addr.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace pim {
namespace {

TEST(InetAddrTest, DottedTextsAreUsedAsTheyAreAndNamesAreLookedUp)
{
    INET_Addr address;
    // This valid address has the same bits as INADDR_NONE, inet_addr's failure value, so it must
    // not be taken for a parse error.
    ASSERT_EQ(address.set(80, "255.255.255.255"), 0);
    EXPECT_EQ(address.hostAddress(), 0xFFFFFFFFu);
    ASSERT_EQ(address.set(5000, "10.1.2.3"), 0);
    EXPECT_EQ(address.hostAddress(), 0x0A010203u);
    EXPECT_EQ(address.port(), 5000);
    // port() gives host order, whereas the socket structure holds network order.
    EXPECT_EQ(address.inet().sin_port, htons(5000));
    ASSERT_EQ(address.set(1, "localhost"), 0);
    EXPECT_EQ(address.hostAddress(), 0x7F000001u);
    // The .invalid domain is reserved and never resolves.
    EXPECT_EQ(address.set(1, "no-such-host.invalid"), -1);
}

TEST(InetAddrTest, EqualityComparesTheAddressBytes)
{
    const INET_Addr a(7, "127.0.0.1");
    const INET_Addr b(7, static_cast<std::uint32_t>(htonl(INADDR_LOOPBACK)));
    const INET_Addr otherPort(8, "127.0.0.1");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != otherPort);
    EXPECT_TRUE(a != anyAddress);
    // The base answers by type alone: only another typeless address equals it.
    EXPECT_TRUE(anyAddress == Addr());
    EXPECT_FALSE(anyAddress == a);
    EXPECT_EQ(anyAddress.getAddr(), nullptr);
}

}  // namespace
}  // namespace pim
