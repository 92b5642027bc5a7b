#pragma once

// A remote call in flight: the request writes itself into a message, is handed to the
// process's request queue and either reads its results or reports why it failed. Messages
// raised while its reply is handled collect in the request's own handler and reach the
// caller only when the call succeeds.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"

#include <memory>

namespace pim {

class MemRecStream;
class OBID;
class ORB_istream;
class ORB_ostream;
class ServerConnection;
struct ImplementationFacts;

class AbstractRequest {
public:
    enum Kind { methodCall = 1, fileTransfer = 2, nameService = 3, probe = 5 };

    explicit AbstractRequest(int kind);
    AbstractRequest(const AbstractRequest &) = delete;
    AbstractRequest &operator=(const AbstractRequest &) = delete;
    virtual ~AbstractRequest();

    int kind() const { return kind_; }

    // 0; -1 would refuse the request.
    virtual int prepare();
    virtual ServerConnection *locateConnection();
    // The kind's body after the request kind: the addressing fields and the argument record
    // as counted bytes. Nothing on a message stream that is not a healthy encoding stream.
    virtual void writeBody(ORB_ostream &message);
    // The results record of an accepted reply. Nothing on a stream that is not healthy.
    virtual void readReplyBody(ORB_istream &message);
    // Turns the queue's failure code into numbered messages.
    virtual void reportFailure(int code);

    // Sends the request through the request queue (flag 0x10: one-way). 0 when a reply was
    // handled, its messages moved to the current handler; -1 when no reply came, after the
    // failure was reported.
    int invoke(int flags);
    // Not supported: INTERNAL 120017 and -1.
    int invokeDeferred(int flags);
    int collectReply();

    // Appends the private handler's messages, shared, to the current handler and clears it.
    void mergeMessages();
    // Makes the private handler current; the previous one, to be put back by the caller.
    ExceptionHandler *installHandler();
    ExceptionHandler &privateHandler() { return handler_; }

protected:
    // The pieces every kind fills in its own way.
    virtual bool hasBody() const { return true; }
    virtual void writeRecordContent(MemRecStream &record) {}
    virtual void writeAddressing(ORB_ostream &message) {}
    virtual void readResults(MemRecStream &record) {}
    // The implementation named in the failure messages; false when none is known.
    virtual bool failedImplementation(int code, ImplementationFacts &facts) { return false; }
    // The implementation that serves the target, for every code but 0 (no connection).
    static bool targetImplementation(int code, const OBID &target, ImplementationFacts &facts);
    virtual String failureHost() const { return String(); }
    // The message that names the failed call, for codes 0 and 1.
    virtual void reportFailedCall() {}

private:
    int kind_;
    ExceptionHandler handler_;
    std::unique_ptr<MemRecStream> record_;
};

// The request kind as an int, then the body.
ORB_ostream &operator<<(ORB_ostream &message, AbstractRequest &request);
ORB_istream &operator>>(ORB_istream &message, AbstractRequest &request);

// The ERROR that says why a request failed, by the queue's code: 120020 (0), 120056 (1),
// 120057 (2), 120014 with the time-out (5), 120063 (6), nothing for other codes. The host is
// the given one, else the implementation's, else "<unknown>".
void reportRequestFailure(int code, const ImplementationFacts *implementation, const String &host);

}  // namespace pim
