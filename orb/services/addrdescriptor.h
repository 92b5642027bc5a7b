#pragma once

// The address of a server endpoint as the broker services exchange it: the address family and
// the socket address as its sender's system stores it (for IPv4 16 bytes: bytes 2-3 the port,
// bytes 4-7 the address, both big-endian).

#include "orb/protocol/taggedbytes.h"

#include <netinet/in.h>

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace pim {

class ORB_istream;
class ORB_ostream;

class AddrDescriptor {
public:
    static constexpr std::int32_t inetFamily = 2;
    static constexpr std::uint32_t maximumLength = 110;

    AddrDescriptor() = default;
    AddrDescriptor(std::int32_t family, const char *bytes, std::uint32_t length);
    explicit AddrDescriptor(const sockaddr_in &address);
    AddrDescriptor(const AddrDescriptor &other);
    AddrDescriptor &operator=(const AddrDescriptor &other);
    ~AddrDescriptor();

    std::int32_t family() const { return address_.tag(); }
    const char *bytes() const { return address_.bytes(); }
    std::uint32_t length() const { return address_.length(); }

    // The IPv4 socket address built from the bytes, made once. Another family, or bytes too
    // short to hold port and address, give the any-address.
    const sockaddr_in &inetAddr() const;

    friend ORB_ostream &operator<<(ORB_ostream &stream, const AddrDescriptor &address);
    friend ORB_istream &operator>>(ORB_istream &stream, AddrDescriptor &address);

private:
    TaggedBytes address_;
    mutable std::unique_ptr<sockaddr_in> inet_;
};

ORB_ostream &operator<<(ORB_ostream &stream, const AddrDescriptor &address);
// Reading refuses bodies above 110 bytes and replaces the fields only when all were read.
ORB_istream &operator>>(ORB_istream &stream, AddrDescriptor &address);

// "Addr[AF_INET: 10.0.0.1, 5000]", or "Addr[(family): unknown]" for another family.
std::ostream &operator<<(std::ostream &stream, const AddrDescriptor &address);

}  // namespace pim
