#pragma once

// Unix-domain stream sockets between the processes of one user. Each listening socket lives in
// the user's private directory; a connection carries frames, each a 4-byte big-endian length
// and that many bytes, bounded in size. A listener asks the kernel who is on the other end
// (SO_PEERCRED) before it reads anything.

#include <cstddef>
#include <string>

namespace pim {

class UserSocket {
public:
    static constexpr std::size_t maxFrameBytes = 64u << 20;

    enum FrameStatus { FRAME, CLOSED, FAILED };

    UserSocket() = default;
    explicit UserSocket(int fd) : fd_(fd) {}
    ~UserSocket();
    UserSocket(UserSocket &&other) noexcept;
    UserSocket &operator=(UserSocket &&other) noexcept;
    UserSocket(const UserSocket &) = delete;
    UserSocket &operator=(const UserSocket &) = delete;

    // "$XDG_RUNTIME_DIR/pim", else "/tmp/pim-<uid>", made with mode 0700 when missing; false
    // (errno EPERM) when it is not a directory of the user's own that only the user may enter.
    static bool userDirectory(std::string &directory);

    // A non-blocking listening socket at the path, replacing a socket file left there; its
    // descriptor is closed on exec. Invalid (errno) on failure.
    static UserSocket listenAt(const std::string &path);
    // A blocking connection to the path; invalid (errno) on failure.
    static UserSocket connectTo(const std::string &path);
    // The next pending connection of a listening socket; invalid when none is waiting.
    UserSocket accept() const;

    bool isValid() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // True when the process on the other end runs as the same user as this one.
    bool peerIsOwnUser() const;
    static bool isOwnUser(unsigned peerUid);

    // The whole frame, or false (errno) when it could not be written.
    bool writeFrame(const std::string &body) const;
    // One frame; CLOSED when the other end closed before a frame began, FAILED on an error, a
    // frame longer than maxBytes, or a wait longer than timeoutMs (-1: no limit) for more bytes.
    FrameStatus readFrame(std::string &body, std::size_t maxBytes, int timeoutMs) const;

private:
    bool readExactly(char *buffer, std::size_t length, int timeoutMs, bool &closedAtStart) const;

    int fd_ = -1;
};

}  // namespace pim
