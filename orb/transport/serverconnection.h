#pragma once

// The connection to one server: it carries the client's credential, queues the object deltas
// that tell the server which objects the client let go, applies the deltas that come back and
// surfaces the server's messages. It watches the proxies of the objects it serves; when it
// goes, they become stale and its implementation forgets it.

#include "foundation/refcounted.h"
#include "orb/calls/orb_sequence.h"
#include "orb/calls/subscriber.h"
#include "orb/transport/clientauth.h"
#include "orb/protocol/objectdelta.h"

namespace pim {

class ORB_istream;
class ORB_ostream;
class PendingRequest;
class RemoteImp;
class ReplyHeader;
class RequestQueue;

class ServerConnection : public Subscriber, public RefCounted {
public:
    // The outcome of the last send.
    // A refused reply (5) leaves the connection unusable, and the request is not sent again.
    enum State { none = 0, timedOut = 1, replyFailed = 2, sendFailed = 3, lost = 4, replyRefused = 5 };

    explicit ServerConnection(RemoteImp *implementation);
    ~ServerConnection() override;

    // Lets the connection go: its implementation forgets it at once and gives up the reference
    // it was born with. It is deleted now, or when the last caller that holds a reference lets
    // go (a nested call may discard a connection an outer one is still using).
    static void discard(ServerConnection *connection);

    // The client let the object go: the server hears of it with the next request.
    void destroyed(const ORB_object &object) override;

    // Sends the request and handles its reply: the state.
    virtual int sendRequest(PendingRequest &pending) = 0;
    // Whether the server is still the right one before a request: 1 asks the queue to move
    // to another server, -1 when the check failed, 0 otherwise.
    virtual int checkServer(RequestQueue *queue) { return 0; }
    // Work that follows a completed request (the TCP connection sends the command line once).
    virtual void afterRequest() {}

    void applyDeltas(const ORB_Sequence<ObjectDelta> &deltas);
    void clearDeltas() { deltas_ = ORB_Sequence<ObjectDelta>(); }
    // An info reply is shown through the messenger (MESSAGE 120037); 0 for every reply.
    int reportInfo(const ReplyHeader &reply);
    int watch(const ORB_object &object) { return subscribe(object); }

    // Null once the connection was discarded.
    RemoteImp *implementation() const { return implementation_; }
    String implementationName() const;
    long timeoutMilliseconds() const;
    int state() const { return state_; }
    const ORB_Sequence<ObjectDelta> &pendingDeltas() const { return deltas_; }
    const ClientAuth &credential() const { return auth_; }
    // A request is being sent or its reply read: another one must not be interleaved.
    bool busy() const { return busy_; }

protected:
    // The request message up to the request's body: version, id, credential, verifier, the
    // queued deltas, then the request itself.
    void writeRequest(ORB_ostream &message, PendingRequest &pending);
    // An accepted reply: when its verifier passes, a flush empties the cache (and, unless
    // `deltasAfterFlush`, replaces the deltas), the deltas apply and the request reads its
    // results; state 2 and ERROR 120036 when they did not decode.
    void acceptReply(ReplyHeader &reply, PendingRequest &pending, ORB_istream &message, bool deltasAfterFlush);

    // Marks the connection busy for the lifetime of the guard.
    struct BusyGuard {
        explicit BusyGuard(ServerConnection &c) : connection(c) { connection.busy_ = true; }
        ~BusyGuard() { connection.busy_ = false; }
        ServerConnection &connection;
    };

    int state_ = none;
    ClientAuth auth_;

private:
    void detach();

    RemoteImp *implementation_;
    ORB_Sequence<ObjectDelta> deltas_;
    bool busy_ = false;
};

}  // namespace pim
