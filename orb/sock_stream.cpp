/*
 * Opens a stream socket and connects it to a remote address, and passes whole-buffer sends and
 * receives on to the free functions of the same names with this socket's handle.
 */
#include "orb/sock_stream.h"

#include "orb/inet_addr.h"
#include "orb/socketerror.h"

#include <cerrno>

namespace pim {

SOCK_Stream::SOCK_Stream(const INET_Addr &remote, int family, int protocol)
{
    if (connect(remote, family, protocol) == -1)
        printSocketError("SOCK_Stream::SOCK_Stream");
}

int SOCK_Stream::connect(const INET_Addr &remote, int family, int protocol)
{
    if (open(SOCK_STREAM, family, protocol) == -1)
        return -1;
    int result;
    do
        result = ::connect(getHandle(), remote.getAddr(), static_cast<socklen_t>(remote.size()));
    while (result == -1 && errno == EINTR);
    if (result == -1) {
        // close() may overwrite errno, so connect's error is kept across it for the caller that
        // sees the -1.
        const int saved = errno;
        close();
        errno = saved;
        return -1;
    }
    return 0;
}

int SOCK_Stream::sendAll(const char *buffer, unsigned length, int flags)
{
    return pim::sendAll(getHandle(), buffer, length, flags);
}

int SOCK_Stream::receiveAll(char *buffer, unsigned length, int flags)
{
    return pim::receiveAll(getHandle(), buffer, length, flags);
}

} // namespace pim
