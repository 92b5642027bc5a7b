/*
 * Carries length-prefixed frames over Unix-domain stream sockets between processes of one user. A
 * listener takes its path below userDirectory, accepts connections and checks the peer's user
 * before reading; a client connects to the same path. Each object owns one descriptor and closes
 * it when destroyed, with -1 standing for none, so failures come back as invalid objects. Reads
 * and writes loop until the whole frame has passed, since a stream may deliver it in pieces.
 */
#include "platform/usersocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pim {

namespace {

bool fillAddress(const std::string &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The comparison keeps one byte for the terminating NUL, which the memset has already put
    // there: with Linux's 108-byte sun_path the longest path has 107 bytes.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

bool isPrivateDirectory(const std::string &directory)
{
    struct stat status;
    // lstat does not follow a symbolic link, so a link to a suitable directory is refused. The
    // mask 077 rejects permissions for group or others: 0700 passes, 0750 leaves 050 and fails.
    if (lstat(directory.c_str(), &status) != 0) return false;
    bool ok = S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
    if (!ok) errno = EPERM;
    return ok;
}

}  // namespace

UserSocket::~UserSocket()
{
    if (fd_ >= 0) close(fd_);
}

UserSocket::UserSocket(UserSocket &&other) noexcept : fd_(other.fd_)
{
    // Without this both objects would close the same descriptor, and the second close could hit
    // one opened since.
    other.fd_ = -1;
}

UserSocket &UserSocket::operator=(UserSocket &&other) noexcept
{
    // Moving an object onto itself would otherwise close the descriptor it is meant to keep.
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool UserSocket::userDirectory(std::string &directory)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        directory = std::string(runtime) + "/pim";
    else
        directory = "/tmp/pim-" + std::to_string(geteuid());
    // An existing directory is fine here, since the check that follows decides on its owner and
    // mode.
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return isPrivateDirectory(directory);
}

UserSocket UserSocket::listenAt(const std::string &path)
{
    sockaddr_un address;
    if (!fillAddress(path, address)) return UserSocket();
    UserSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.isValid()) return socket;
    // bind fails with EADDRINUSE when the path exists, even if nobody listens there any more. The
    // result is ignored because usually there is no file to remove.
    unlink(path.c_str());
    if (bind(socket.fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(socket.fd_, 16) != 0)
        return UserSocket();
    return socket;
}

UserSocket UserSocket::connectTo(const std::string &path)
{
    sockaddr_un address;
    if (!fillAddress(path, address)) return UserSocket();
    UserSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isValid()) return socket;
    int status;
    while ((status = connect(socket.fd_, reinterpret_cast<sockaddr *>(&address), sizeof address)) != 0 &&
           errno == EINTR) {}
    if (status != 0) return UserSocket();
    return socket;
}

UserSocket UserSocket::accept() const
{
    // The accepted socket does not inherit the listener's non-blocking mode on Linux, so its reads
    // and writes block. A failed accept4 gives -1, an invalid object.
    return UserSocket(accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
}

bool UserSocket::isOwnUser(unsigned peerUid)
{
    return peerUid == geteuid();
}

bool UserSocket::peerIsOwnUser() const
{
    ucred credentials;
    socklen_t length = sizeof credentials;
    // The kernel recorded these credentials when the connection was made; they do not follow a
    // later change of user in the peer.
    if (getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
        return false;
    return isOwnUser(credentials.uid);
}

bool UserSocket::writeFrame(const std::string &body) const
{
    if (body.size() > maxFrameBytes) {
        errno = EMSGSIZE;
        return false;
    }
    std::uint32_t length = std::uint32_t(body.size());
    // Most significant byte first: a body of 300 bytes gets the header 00 00 01 2C.
    unsigned char header[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                               static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    std::string frame(reinterpret_cast<char *>(header), 4);
    frame += body;
    std::size_t written = 0;
    while (written < frame.size()) {
        // With MSG_NOSIGNAL a closed peer gives EPIPE instead of a SIGPIPE that would end the
        // process. send may take only part of the frame, so the loop goes on from what was
        // written.
        ssize_t count = send(fd_, frame.data() + written, frame.size() - written, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += std::size_t(count);
    }
    return true;
}

// The timeout applies to each wait and not to the whole read: with 1000 ms, four bytes arriving
// 900 ms apart are still accepted.
bool UserSocket::readExactly(char *buffer, std::size_t length, int timeoutMs, bool &closedAtStart) const
{
    std::size_t done = 0;
    while (done < length) {
        pollfd wanted = {fd_, POLLIN, 0};
        int ready = poll(&wanted, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        ssize_t count = recv(fd_, buffer + done, length - done, 0);
        if (count < 0 && errno == EINTR) continue;
        // End of stream before the first byte is an orderly close; after some bytes it means a
        // truncated frame.
        if (count == 0) closedAtStart = done == 0;
        if (count <= 0) return false;
        done += std::size_t(count);
    }
    return true;
}

UserSocket::FrameStatus UserSocket::readFrame(std::string &body, std::size_t maxBytes, int timeoutMs) const
{
    unsigned char header[4];
    bool closed = false;
    if (!readExactly(reinterpret_cast<char *>(header), 4, timeoutMs, closed)) return closed ? CLOSED : FAILED;
    std::size_t length = std::size_t(header[0]) << 24 | std::size_t(header[1]) << 16 | std::size_t(header[2]) << 8 |
                         std::size_t(header[3]);
    // Checked before the body is sized, so a header claiming nearly 4 GiB costs no memory. The
    // rest of the stream is then no longer at a frame boundary, and the connection cannot be read
    // further.
    if (length > maxBytes || length > maxFrameBytes) return FAILED;
    body.assign(length, '\0');
    if (length == 0) return FRAME;
    // A close at this point falls inside a frame, so it counts as FAILED whatever the flag says.
    return readExactly(body.data(), length, timeoutMs, closed) ? FRAME : FAILED;
}

}  // namespace pim
