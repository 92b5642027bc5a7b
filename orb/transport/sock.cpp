/*
 * Wraps the system's socket calls so that failure is reported as -1, with the cause left in errno.
 * A SOCK owns one handle, and open, close and the destructor together see that it is closed once.
 * The two free functions work on a bare handle and loop over partial transfers until the buffer is
 * done.
 */
#include "orb/transport/sock.h"

#include "orb/transport/inet_addr.h"
#include "orb/transport/socketerror.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace pim {

SOCK::SOCK(int type, int family, int protocol)
{
    if (open(type, family, protocol) == -1) printSocketError("SOCK::SOCK");
}

SOCK::~SOCK()
{
    if (handle_ != -1) close();
}

int SOCK::open(int type, int family, int protocol)
{
    // The object is the one owner of its handle: a socket opened again lets go of the old one.
    if (handle_ != -1) close();
    // SOCK_CLOEXEC keeps the handle from leaking into programs started with exec.
    handle_ = ::socket(family, type | SOCK_CLOEXEC, protocol);
    return handle_ == -1 ? -1 : 0;
}

int SOCK::close()
{
    const int result = ::close(handle_);
    // Forgetting the handle even after a failed close keeps the destructor from closing a number
    // that may since belong to another descriptor.
    handle_ = -1;
    return result == -1 ? -1 : 0;
}

int SOCK::setOption(int level, int option, const void *value, int length)
{
    return ::setsockopt(handle_, level, option, value, static_cast<socklen_t>(length)) == -1 ? -1 : 0;
}

int SOCK::getOption(int level, int option, void *value, int *length) const
{
    // The length is the buffer's capacity on entry and the option's size on return; a failure
    // leaves it unchanged.
    socklen_t size = static_cast<socklen_t>(*length);
    if (::getsockopt(handle_, level, option, value, &size) == -1) return -1;
    *length = static_cast<int>(size);
    return 0;
}

int SOCK::getLocalAddr(Addr &address) const
{
    auto *raw = const_cast<sockaddr *>(address.getAddr());
    if (!raw) {
        errno = EINVAL;
        return -1;
    }
    socklen_t size = static_cast<socklen_t>(address.size());
    return ::getsockname(handle_, raw, &size) == -1 ? -1 : 0;
}

int sendAll(int handle, const char *buffer, unsigned length, int flags)
{
    unsigned sent = 0;
    while (sent < length) {
        // A peer that has gone must fail the send, not end the program with SIGPIPE.
        const ssize_t n = ::send(handle, buffer + sent, length - sent, flags | MSG_NOSIGNAL);
        if (n == -1) {
            // A signal interrupted the call before any byte moved, so the same offset is tried
            // again.
            if (errno == EINTR) continue;
            return -1;
        }
        // Of 1000 bytes, a first send may take 600; the next pass offers 400 from offset 600.
        sent += static_cast<unsigned>(n);
    }
    return static_cast<int>(length);
}

int receiveAll(int handle, char *buffer, unsigned length, int flags)
{
    unsigned received = 0;
    while (received < length) {
        const ssize_t n = ::recv(handle, buffer + received, length - received, flags);
        if (n == -1) {
            if (errno == EINTR) continue;
            return -1;
        }
        // The peer closed its side, so the result may be shorter than length and callers must
        // compare the two.
        if (n == 0) break;
        received += static_cast<unsigned>(n);
    }
    return static_cast<int>(received);
}

}  // namespace pim
