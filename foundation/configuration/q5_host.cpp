/*
 * Reads the machine's host name and resolves it to an IPv4 address once, in the constructor. A
 * step that fails ends the constructor early and leaves the remaining fields at their defaults.
 */
#include "foundation/configuration/q5_host.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pim {

namespace {

struct AddressListDeleter {
    void operator()(addrinfo *list) const { freeaddrinfo(list); }
};

}  // namespace

Q5_Host::Q5_Host()
{
    char text[513] = {};
    // gethostname need not terminate a name it cuts short; the zeroed last byte is kept out of its
    // reach, so text stays a valid string.
    if (gethostname(text, sizeof text - 1) != 0) return;
    hasName_ = true;
    name_ = text;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    if (getaddrinfo(text, nullptr, &hints, &found) != 0 || !found) return;
    std::unique_ptr<addrinfo, AddressListDeleter> addresses(found);
    std::transform(name_.begin(), name_.end(), name_.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (addrinfo *entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addr) {
            address_ = ntohl(reinterpret_cast<const sockaddr_in *>(entry->ai_addr)->sin_addr.s_addr);
            break;
        }
    }
}

}  // namespace pim
