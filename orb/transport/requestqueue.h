#pragma once

// The process's queue of requests: it finds a request's connection, sends the request and
// waits for its reply, and answers with a code that tells how far the request got. The
// broker administration installs the queue that talks to servers (ORB_core::setRequestQueue).

namespace pim {

class AbstractRequest;

class RequestQueue {
public:
    enum Code {
        noConnection = 0,  // no connection could be found
        notSent = 1,  // refused by the request, sending failed, or no new connection
        noReply = 2,  // sent, but no reply could be received
        replyFailed = 3,  // failed while the reply was handled
        done = 4,  // a reply was handled, or a one-way request was sent
        timedOut = 5,  // no reply within the time-out
        connectionLost = 6,  // the connection was lost three times, or a probe lost it
    };
    enum Flag {
        oneWay = 0x10,  // the reply is not awaited
        renewCredential = 0x200,  // a new full credential before the next send
    };

    RequestQueue() = default;
    RequestQueue(const RequestQueue &) = delete;
    RequestQueue &operator=(const RequestQueue &) = delete;
    virtual ~RequestQueue() = default;

    virtual int send(AbstractRequest *request, int flags) = 0;

    // Sending without waiting is not supported: each raises INTERNAL 120017 and returns -1.
    static int sendDeferred(AbstractRequest *request, int flags);
    static int pollDeferred(AbstractRequest *request);
    static int collectDeferred(AbstractRequest *request);
};

}  // namespace pim
