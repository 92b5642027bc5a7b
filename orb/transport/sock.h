#pragma once

// A socket handle with the few operations the broker needs. -1 is the closed handle.

namespace pim {

class Addr;

class SOCK {
public:
    SOCK() = default;
    // Prints "SOCK::SOCK" and the system error when no socket can be made.
    SOCK(int type, int family, int protocol);
    SOCK(const SOCK &) = delete;
    SOCK &operator=(const SOCK &) = delete;
    // Closes an open handle: a socket object is the one owner of its handle.
    virtual ~SOCK();

    // 0, or -1 when no socket can be made. An open handle is closed first.
    int open(int type, int family, int protocol);
    // The handle is -1 afterwards whatever the outcome; -1 when closing failed.
    int close();

    int getHandle() const { return handle_; }
    void setHandle(int handle) { handle_ = handle; }

    int setOption(int level, int option, const void *value, int length);
    int getOption(int level, int option, void *value, int *length) const;
    // The address the socket is bound to; the address must be able to hold it.
    int getLocalAddr(Addr &address) const;

private:
    int handle_ = -1;
};

// The connected kinds of socket.
class SOCK_Connect : public SOCK {
public:
    using SOCK::SOCK;
};

// Sends the whole buffer with as many send calls as it takes: the length, or -1 when a send
// fails (what was sent before is not reported).
int sendAll(int handle, const char *buffer, unsigned length, int flags);
// Receives until the buffer is full or the peer closes: the bytes received, or -1 when a
// receive fails. A length of 0 receives nothing.
int receiveAll(int handle, char *buffer, unsigned length, int flags);

}  // namespace pim
