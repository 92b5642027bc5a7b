/*
 * Keeps a server address as tagged bytes and turns them into an IPv4 socket address on demand. The
 * bytes are what is sent, read and copied; the socket address is a cache that inetAddr() fills on
 * first use. Whatever replaces the bytes must therefore drop the cache, as assignment and reading
 * do.
 */
#include "orb/services/addrdescriptor.h"

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

#include <arpa/inet.h>

#include <cstring>
#include <ostream>

namespace pim {

namespace {

// The socket address exactly as this system stores it, with its padding zeroed.
sockaddr_in storedForm(const sockaddr_in &address)
{
    // Copying field by field into a zeroed structure keeps stray padding of the caller's out of
    // the bytes that are sent.
    sockaddr_in copy{};
    copy.sin_family = AF_INET;
    copy.sin_port = address.sin_port;
    copy.sin_addr = address.sin_addr;
    return copy;
}

}  // namespace

AddrDescriptor::AddrDescriptor(std::int32_t family, const char *bytes, std::uint32_t length)
    : address_(family, bytes, length)
{}

AddrDescriptor::AddrDescriptor(const sockaddr_in &address)
{
    sockaddr_in stored = storedForm(address);
    address_ = TaggedBytes(inetFamily, reinterpret_cast<const char *>(&stored), sizeof stored);
}

// The cache is not copied; the new object builds its own when asked.
AddrDescriptor::AddrDescriptor(const AddrDescriptor &other) : address_(other.address_) {}

AddrDescriptor &AddrDescriptor::operator=(const AddrDescriptor &other)
{
    if (this != &other) {
        address_ = other.address_;
        // The cached address belongs to the old bytes. References handed out by inetAddr() end
        // here.
        inet_.reset();
    }
    return *this;
}

AddrDescriptor::~AddrDescriptor() = default;

const sockaddr_in &AddrDescriptor::inetAddr() const
{
    if (!inet_) {
        inet_ = std::make_unique<sockaddr_in>();
        inet_->sin_family = AF_INET;
        inet_->sin_addr.s_addr = htonl(INADDR_ANY);
        // Eight bytes are the least that hold the family (0-1), the port (2-3) and the address
        // (4-7).
        if (family() == inetFamily && length() >= 8) {
            // Both sides are in network order, so the bytes are copied unswapped; memcpy also
            // works at an unaligned position.
            std::memcpy(&inet_->sin_port, bytes() + 2, 2);
            std::memcpy(&inet_->sin_addr.s_addr, bytes() + 4, 4);
        }
    }
    return *inet_;
}

ORB_ostream &operator<<(ORB_ostream &stream, const AddrDescriptor &address)
{
    return address.address_.write(stream);
}

ORB_istream &operator>>(ORB_istream &stream, AddrDescriptor &address)
{
    // A refused read leaves the bytes as they were, so the cache still fits them and stays.
    if (address.address_.read(stream, AddrDescriptor::maximumLength)) address.inet_.reset();
    return stream;
}

std::ostream &operator<<(std::ostream &stream, const AddrDescriptor &address)
{
    if (address.family() != AddrDescriptor::inetFamily) return stream << "Addr[(" << address.family() << "): unknown]";
    const sockaddr_in &inet = address.inetAddr();
    char dotted[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &inet.sin_addr, dotted, sizeof dotted);
    return stream << "Addr[AF_INET: " << dotted << ", " << ntohs(inet.sin_port) << "]";
}

}  // namespace pim
