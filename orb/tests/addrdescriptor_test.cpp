/*
 * Checks that an AddrDescriptor decoded from a datagram encodes to the same bytes again, that its
 * text form and socket address follow from family and body, and that an over-long body is refused.
 */
#include "orb/services/addrdescriptor.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <sstream>

namespace pim {
namespace {

using wire::hex;

std::string text(const AddrDescriptor &address)
{
    std::ostringstream out;
    out << address;
    return out.str();
}

TEST(AddrDescriptorTest, InetAddressAndTextForm)
{
    wire::ClearMessages clean;
    // Family 2, 16 bytes: port 0x1388 = 5000, address 10.0.0.1.
    const char *const wire = "00000002 00000010 02001388 0a000001 00000000 00000000";
    auto bytes = hex(wire);
    DatagramStream in(reinterpret_cast<char *>(bytes.data()), bytes.size(), 1);
    AddrDescriptor address;
    in >> address;
    ASSERT_EQ(in.error(), 0);
    EXPECT_EQ(ntohs(address.inetAddr().sin_port), 5000);
    EXPECT_EQ(ntohl(address.inetAddr().sin_addr.s_addr), 0x0a000001u);
    EXPECT_EQ(text(address), "Addr[AF_INET: 10.0.0.1, 5000]");

    char buffer[64];
    DatagramStream out(buffer, sizeof buffer, 0);
    out << address;
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + out.position()), bytes);

    // Family 7 gets a text with its number only and the any address. The 3-byte body of family 2
    // is too short, so its port reads as 0.
    AddrDescriptor other(7, "ab", 2);
    EXPECT_EQ(text(other), "Addr[(7): unknown]");
    EXPECT_EQ(other.inetAddr().sin_addr.s_addr, htonl(INADDR_ANY));
    AddrDescriptor shortInet(2, "\x02\x00\x13", 3);
    EXPECT_EQ(shortInet.inetAddr().sin_port, 0);

    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(4711);
    local.sin_addr.s_addr = htonl(0x7f000001);
    EXPECT_EQ(text(AddrDescriptor(local)), "Addr[AF_INET: 127.0.0.1, 4711]");
}

TEST(AddrDescriptorTest, BodiesAbove110BytesAreRefused)
{
    wire::ClearMessages clean;
    // 0x6f is 111, one above the limit. The 112 bytes added below are 111 padded to a multiple of
    // four, so the refusal comes from the length, not from a message that ends early.
    std::vector<unsigned char> bytes = hex("00000002 0000006f");
    bytes.resize(bytes.size() + 112, 0);
    DatagramStream in(reinterpret_cast<char *>(bytes.data()), bytes.size(), 1);
    AddrDescriptor address(2, "x", 1);
    in >> address;
    EXPECT_EQ(in.error(), ORB_streamBase::badData);
    // The refused read leaves the earlier one-byte body in place.
    EXPECT_EQ(address.length(), 1u);
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120074});
}

}  // namespace
}  // namespace pim
