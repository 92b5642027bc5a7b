#pragma once

// The connection to a server over TCP: every message is one record (record marking), the
// reply to a request is followed by a record holding the server's messages. A call waits for
// its reply without limit, telling the user after each time-out period. Before a request the
// connection probes its server once its probe interval has passed.

#include "foundation/stopwatch.h"
#include "orb/transport/serverconnection.h"
#include "orb/transport/sock_stream.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/obid.h"

#include <memory>

namespace pim {

class INET_Addr;

class tcp_ServerConnection : public ServerConnection, public SOCK_Stream {
public:
    // A connection to `remote`, connected at once: null when connecting failed, with the
    // system error and ERROR 120013 raised.
    static std::unique_ptr<tcp_ServerConnection> connectTo(RemoteImp *implementation, const INET_Addr &remote,
                                                           int family, int protocol, const OBID &target);

    int sendRequest(PendingRequest &pending) override;
    int checkServer(RequestQueue *queue) override;
    // After the first completed request: the program's command line goes to the server.
    void afterRequest() override;

    const OBID &target() const { return target_; }
    bool commandLineSent() const { return commandLineSent_; }

    // The clock of the probe stop watches of connections made from now on (tests).
    static void setProbeClock(StopWatch::Clock clock);

protected:
    // A connection not yet connected: `connectTo` connects it; a subclass carrying its own
    // bytes (the fuzz target) never does.
    tcp_ServerConnection(RemoteImp *implementation, const OBID &target);

    // Bytes from the server once the wait for them succeeded: the count, or -1 with the state
    // set (4 when the server closed or the receive failed).
    virtual int receive(char *buffer, unsigned size);
    // The whole buffer to the server: its length, or -1 with the state 4.
    virtual int writeToServer(const char *data, unsigned length);

private:
    // One whole record from the server into `in_`, positioned on its first byte: 0, or -1
    // with the state set (4 lost, 2 a failed wait).
    int readRecord();
    // The system error of a reset, state 4: -1.
    int refuseLongRecord();
    // The next bytes of the stream, at most `size`, from what was received and not yet used:
    // 0, or -1 with the state set.
    int take(char *&bytes, std::uint32_t &size);
    int waitForReply();
    void readMessageList();
    // Waits for the reply to the pending request, skipping other ids and info replies and
    // dropping replies that do not decode: 0 when it came, else -1 with the state set.
    int awaitReply(PendingRequest &pending, ReplyHeader &reply, int passMark);

    MemRecStream out_{ORB_streamBase::encode};
    MemRecStream in_{ORB_streamBase::decode};
    OBID target_;
    bool commandLineSent_ = false;
    int probeInterval_;
    StopWatch watch_;
    char chunk_[16384];
    std::uint32_t chunkStart_ = 0;
    std::uint32_t chunkEnd_ = 0;
};

}  // namespace pim
