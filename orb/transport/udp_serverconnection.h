#pragma once

// The connection to a server over UDP: a request is one datagram, its reply one datagram that
// also carries the server's messages. The request is sent again every re-send period while no
// reply came, until the implementation's time-out.

#include "orb/transport/serverconnection.h"
#include "orb/transport/sock_codgram.h"

#include <cstdint>
#include <memory>

namespace pim {

class INET_Addr;
class ReplyHeader;

class udp_ServerConnection : public ServerConnection, public SOCK_CODgram {
public:
    static constexpr std::uint32_t datagramSize = 4096;

    // A connection to `remote`: null when its socket failed, with the system error, FATAL
    // 120059 with the port and ERROR 120013 raised.
    static std::unique_ptr<udp_ServerConnection> connectTo(RemoteImp *implementation, const INET_Addr &remote,
                                                           int family, int protocol);

    int sendRequest(PendingRequest &pending) override;

    // The re-send period, 10 s unless a test shortens it.
    static void setResendPeriod(long milliseconds);
    static long resendPeriod();

protected:
    // A connection without a socket: `connectTo` opens one; a subclass carrying its own
    // datagrams (the fuzz target) never does.
    explicit udp_ServerConnection(RemoteImp *implementation) : ServerConnection(implementation) {}

    // The transport: as poll, send and recv on the connected socket (MSG_TRUNC: the length
    // returned is the datagram's own).
    virtual int waitReadable(long milliseconds);
    virtual long sendDatagram(const char *data, std::uint32_t length);
    virtual long receiveDatagram(char *buffer, std::uint32_t size);

private:
    // Sends and re-sends until the reply for the pending request arrived: its length, 0 for a
    // one-way request once sent, or -1 with the state set.
    int exchange(PendingRequest &pending, std::uint32_t length);
    // The reply header of a received datagram; false when it does not decode.
    bool decodeReply(std::uint32_t received, ReplyHeader &reply);
    // The message list at the datagram's offset word, appended to the current handler.
    void readMessageList(std::uint32_t received);

    char send_[datagramSize];
    char receive_[datagramSize];
};

}  // namespace pim
