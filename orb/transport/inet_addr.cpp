/*
 * Builds IPv4 socket addresses from a port with a host text, a network-order number or raw bytes,
 * and looks up the host name of an address. Both set overloads start from clear, so a failed
 * lookup leaves a well-formed AF_INET address with the port set and the address 0. The size kept
 * in the base decides how many bytes a comparison reads.
 */
#include "orb/transport/inet_addr.h"

#include "orb/transport/socketerror.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace pim {

const Addr anyAddress;

namespace {

struct AddressListDeleter {
    void operator()(addrinfo *list) const { freeaddrinfo(list); }
};

}  // namespace

INET_Addr::INET_Addr() : Addr(inetType, sizeof(sockaddr_in)) {}

INET_Addr::INET_Addr(const INET_Addr &other) : Addr(other.type(), other.size()), address_(other.address_) {}

INET_Addr &INET_Addr::operator=(const INET_Addr &other)
{
    setType(other.type());
    setSize(other.size());
    address_ = other.address_;
    return *this;
}

INET_Addr::INET_Addr(std::uint16_t port, const char *host) : INET_Addr()
{
    if (set(port, host) == -1) printSocketError("INET_Addr::INET_Addr");
}

INET_Addr::INET_Addr(std::uint16_t port, std::uint32_t networkAddress) : INET_Addr()
{
    set(port, networkAddress);
}

INET_Addr::INET_Addr(const void *socketAddress, int length) : Addr(inetType, 0)
{
    // The length is the caller's: -1 copies nothing and 28 is cut to sizeof address_, so size()
    // cannot exceed the bytes held here.
    const int copied = std::clamp(length, 0, static_cast<int>(sizeof address_));
    std::memcpy(&address_, socketAddress, static_cast<std::size_t>(copied));
    setSize(copied);
}

void INET_Addr::clear(std::uint16_t port)
{
    setType(inetType);
    setSize(sizeof(sockaddr_in));
    address_ = sockaddr_in{};
    address_.sin_family = AF_INET;
    address_.sin_port = htons(port);
}

int INET_Addr::set(std::uint16_t port, const char *host)
{
    clear(port);
    in_addr parsed{};
    if (host && inet_aton(host, &parsed) != 0) {
        address_.sin_addr = parsed;
        return 0;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    if (!host || getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) {
        // getaddrinfo reports failure by its result, not dependably by errno, so errno is given a
        // fixed value for whoever prints it.
        errno = EHOSTUNREACH;
        return -1;
    }
    std::unique_ptr<addrinfo, AddressListDeleter> entries(found);
    address_.sin_addr = reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr;
    return 0;
}

int INET_Addr::set(std::uint16_t port, std::uint32_t networkAddress)
{
    clear(port);
    address_.sin_addr.s_addr = networkAddress;
    return 0;
}

const char *INET_Addr::hostName() const
{
    static char name[NI_MAXHOST];
    sockaddr_in lookup = address_;
    lookup.sin_port = 0;
    // NI_NAMEREQD makes an address without a name fail here, where getnameinfo would otherwise
    // give back its dotted text.
    if (getnameinfo(reinterpret_cast<const sockaddr *>(&lookup), sizeof lookup, name, sizeof name, nullptr, 0,
                    NI_NAMEREQD) != 0)
        return nullptr;
    return name;
}

bool INET_Addr::operator==(const Addr &other) const
{
    if (other.size() != size() || !other.getAddr()) return false;
    // The bytes compared include the port and the structure's padding, which clear sets to zero.
    return std::memcmp(getAddr(), other.getAddr(), static_cast<std::size_t>(size())) == 0;
}

}  // namespace pim
