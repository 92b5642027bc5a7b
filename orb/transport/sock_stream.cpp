#include "orb/transport/sock_stream.h"

#include "orb/transport/inet_addr.h"
#include "orb/transport/socketerror.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace pim {

namespace {

// A connect cut by a signal goes on in the background; calling connect again would only fail
// with EALREADY. The socket becomes writable when it ends, and SO_ERROR tells how.
int awaitConnection(int handle)
{
    pollfd entry{handle, POLLOUT, 0};
    int ready;
    while ((ready = ::poll(&entry, 1, -1)) == -1 && errno == EINTR) {}
    if (ready == -1) return -1;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &size) == -1) return -1;
    if (error != 0) {
        errno = error;
        return -1;
    }
    return 0;
}

}  // namespace

SOCK_Stream::SOCK_Stream(const INET_Addr &remote, int family, int protocol)
{
    if (connect(remote, family, protocol) == -1) printSocketError("SOCK_Stream::SOCK_Stream");
}

int SOCK_Stream::connect(const INET_Addr &remote, int family, int protocol)
{
    if (open(SOCK_STREAM, family, protocol) == -1) return -1;
    int result = ::connect(getHandle(), remote.getAddr(), static_cast<socklen_t>(remote.size()));
    if (result == -1 && errno == EINTR) result = awaitConnection(getHandle());
    if (result == -1) {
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

}  // namespace pim
