/*
 * Holds a network address as a family number and raw bytes, so that it can pass through the ORB
 * streams whatever its family is. inetAddr decodes the bytes into a sockaddr_in on first request
 * and keeps it; assignment and stream extraction replace the bytes and therefore drop that decoded
 * copy.
 */
#include "orb/addrdescriptor.h"

#include "orb/orb_istream.h"
#include "orb/orb_ostream.h"

#include <arpa/inet.h>

#include <cstring>
#include <ostream>

namespace pim {

// A zero length leaves the byte pointer null, and the source bytes are then not read.
AddrDescriptor::AddrDescriptor(std::int32_t family, const char *bytes, std::uint32_t length)
    : family_(family), bytes_(length ? new char[length] : nullptr), length_(length)
{
    if (length)
        std::memcpy(bytes_.get(), bytes, length);
}

// The socket address exactly as this system stores it, with its padding zeroed.
AddrDescriptor::AddrDescriptor(const sockaddr_in &address)
    : family_(inetFamily), bytes_(new char[sizeof(sockaddr_in)]), length_(sizeof(sockaddr_in))
{
    sockaddr_in copy{};
    copy.sin_family = AF_INET;
    copy.sin_port = address.sin_port;
    copy.sin_addr = address.sin_addr;
    std::memcpy(bytes_.get(), &copy, sizeof copy);
}

AddrDescriptor::AddrDescriptor(const AddrDescriptor &other) : AddrDescriptor(other.family_, other.bytes(), other.length_)
{
}

AddrDescriptor &AddrDescriptor::operator=(const AddrDescriptor &other)
{
    if (this != &other) {
        // Copied before anything changes, so a failed allocation leaves this address as it was.
        AddrDescriptor copy(other);
        family_ = copy.family_;
        bytes_ = std::move(copy.bytes_);
        length_ = copy.length_;
        inet_.reset();
    }
    return *this;
}

AddrDescriptor::~AddrDescriptor() = default;

// The reference holds until the next assignment or extraction into this object.
const sockaddr_in &AddrDescriptor::inetAddr() const
{
    if (!inet_) {
        inet_ = std::make_unique<sockaddr_in>();
        inet_->sin_family = AF_INET;
        inet_->sin_addr.s_addr = htonl(INADDR_ANY);
        // Bytes 2 and 3 are the port and 4 to 7 the address, both kept in network order: port
        // bytes 0x1F 0x90 print as 8080. Other families and shorter data give the any-address with
        // port 0.
        if (family_ == inetFamily && length_ >= 8) {
            std::memcpy(&inet_->sin_port, bytes_.get() + 2, 2);
            std::memcpy(&inet_->sin_addr.s_addr, bytes_.get() + 4, 4);
        }
    }
    return *inet_;
}

ORB_ostream &operator<<(ORB_ostream &stream, const AddrDescriptor &address)
{
    stream << address.family();
    return stream.writeBytes(address.bytes(), address.length());
}

ORB_istream &operator>>(ORB_istream &stream, AddrDescriptor &address)
{
    std::int32_t family = 0;
    char *bytes = nullptr;
    std::uint32_t length = 0;
    stream >> family;
    stream.readBytes(bytes, length, AddrDescriptor::maximumLength);
    // Owned before the error check, so the array is freed when reading failed; the address then
    // keeps its old value.
    std::unique_ptr<char[]> owned(bytes);
    if (!stream.error()) {
        address.family_ = family;
        address.bytes_ = std::move(owned);
        address.length_ = length;
        address.inet_.reset();
    }
    return stream;
}

std::ostream &operator<<(std::ostream &stream, const AddrDescriptor &address)
{
    if (address.family() != AddrDescriptor::inetFamily)
        return stream << "Addr[(" << address.family() << "): unknown]";
    const sockaddr_in &inet = address.inetAddr();
    char dotted[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &inet.sin_addr, dotted, sizeof dotted);
    return stream << "Addr[AF_INET: " << dotted << ", " << ntohs(inet.sin_port) << "]";
}

} // namespace pim
