#pragma once

// A TCP stream socket connected to one peer.

#include "orb/transport/sock.h"

#include <sys/socket.h>

namespace pim {

class INET_Addr;

class SOCK_Stream : public SOCK_Connect {
public:
    SOCK_Stream() = default;
    // Prints "SOCK_Stream::SOCK_Stream" and the system error when the connection fails.
    SOCK_Stream(const INET_Addr &remote, int family = AF_INET, int protocol = 0);

    // A stream socket connected to the remote address; when the connection fails the socket
    // is closed again. 0 or -1.
    int connect(const INET_Addr &remote, int family = AF_INET, int protocol = 0);

    int sendAll(const char *buffer, unsigned length, int flags = 0);
    int receiveAll(char *buffer, unsigned length, int flags = 0);
};

}  // namespace pim
