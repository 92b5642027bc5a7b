#include "orb/transport/tcp_serverconnection.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "orb/admin/orb_admin.h"
#include "orb/admin/remoteimp.h"
#include "orb/calls/abstractrequest.h"
#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/orbmessages.h"
#include "orb/services/brokerservices.h"
#include "orb/transport/inet_addr.h"
#include "orb/transport/orblog.h"
#include "orb/transport/pendingrequest.h"
#include "orb/transport/proberequest.h"
#include "orb/transport/requestqueue.h"
#include "orb/transport/timevalue.h"
#include "orb/protocol/replyheader.h"
#include "orb/protocol/servermessagelist.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace pim {

namespace {

StopWatch::Clock probeClock = StopWatch::systemClock;

constexpr std::uint32_t lastFragment = 0x80000000u;
// The longest reply record taken from a server, marks included, as for send frames.
constexpr std::uint64_t maxRecordBytes = 64u << 20;

// The messages raised since the mark go to the log of raised messages, then away.
void logAndDropSince(int mark)
{
    ExceptionHandler *handler = ExceptionHandler::current();
    ExceptionHandler dropped;
    for (int i = mark; i < handler->count(); ++i) dropped.raise(handler->at(i));
    logRaisedMessages(dropped);
    handler->truncate(mark);
}

}  // namespace

void tcp_ServerConnection::setProbeClock(StopWatch::Clock clock)
{
    probeClock = clock;
}

std::unique_ptr<tcp_ServerConnection> tcp_ServerConnection::connectTo(RemoteImp *implementation,
                                                                      const INET_Addr &remote, int family, int protocol,
                                                                      const OBID &target)
{
    std::unique_ptr<tcp_ServerConnection> connection(new tcp_ServerConnection(implementation, target));
    if (connection->connect(remote, family, protocol) != 0) {
        raiseSystemError();
        raiseError(orbmessages::connectionFailed);
        return nullptr;
    }
    // The probe interval counts from the moment the server answered.
    connection->watch_.start();
    return connection;
}

tcp_ServerConnection::tcp_ServerConnection(RemoteImp *implementation, const OBID &target)
    : ServerConnection(implementation), target_(target), probeInterval_(implementation->fields().probeTimeout),
      watch_(probeClock)
{
    watch_.start();
}

int tcp_ServerConnection::waitForReply()
{
    const timeval period = millisecondsToTime(timeoutMilliseconds());
    bool late = false;
    for (;;) {
        const int ready = ORB_admin::instance()->scheduler().waitReadable(getHandle(), period);
        if (ready > 0) {
            if (late) Messenger::report(Messenger::message(orbmessages::replyArrived) << implementationName());
            return 0;
        }
        if (ready < 0) {
            raiseSystemError();
            ExceptionHandler::current()->raise(ERROR, orbmessages::connectionFailed);
            state_ = replyFailed;
            return -1;
        }
        late = true;
        Messenger::report(Messenger::message(orbmessages::stillWaiting) << implementationName());
    }
}

int tcp_ServerConnection::receive(char *buffer, unsigned size)
{
    if (waitForReply() != 0) return -1;
    ssize_t count;
    do count = ::recv(getHandle(), buffer, size, 0);
    while (count < 0 && errno == EINTR);
    if (count > 0) return static_cast<int>(count);
    if (count == 0) errno = ECONNRESET;
    raiseSystemError();
    state_ = lost;
    return -1;
}

int tcp_ServerConnection::take(char *&bytes, std::uint32_t &size)
{
    if (chunkStart_ == chunkEnd_) {
        const int count = receive(chunk_, sizeof chunk_);
        if (count < 0) return -1;
        chunkStart_ = 0;
        chunkEnd_ = static_cast<std::uint32_t>(count);
    }
    bytes = chunk_ + chunkStart_;
    size = std::min(size, chunkEnd_ - chunkStart_);
    chunkStart_ += size;
    return 0;
}

// A record longer than the bound is refused with a message of its own: the buffer would grow for
// as long as the server went on sending. The rest of it is never read, so the connection shuts
// (the next request finds it gone), and the request is not sent again: the server would answer
// it alike.
int tcp_ServerConnection::refuseLongRecord()
{
    ExceptionHandler::current()->raise(ERROR, orbmessages::replyTooLong)
        << implementationName() << static_cast<unsigned long>(maxRecordBytes);
    ::shutdown(getHandle(), SHUT_RDWR);
    state_ = replyRefused;
    return -1;
}

// The record is kept with its marks, as the memory record stream reads it; its buffer grows by
// what arrives, never by a length the server announced, and never past the bound.
int tcp_ServerConnection::readRecord()
{
    in_.reset(ORB_streamBase::decode);
    in_.limitCapacity(maxRecordBytes);
    std::uint64_t recordBytes = 0;
    for (bool last = false; !last;) {
        unsigned char mark[4];
        for (std::uint32_t got = 0; got < 4;) {
            char *bytes;
            std::uint32_t size = 4 - got;
            if (take(bytes, size) != 0) return -1;
            std::memcpy(mark + got, bytes, size);
            got += size;
        }
        const std::uint32_t header =
            std::uint32_t(mark[0]) << 24 | std::uint32_t(mark[1]) << 16 | std::uint32_t(mark[2]) << 8 | mark[3];
        last = (header & lastFragment) != 0;
        recordBytes += sizeof mark + (header & ~lastFragment);
        if (recordBytes > maxRecordBytes) return refuseLongRecord();
        if (in_.appendBytes(reinterpret_cast<char *>(mark), 4) != 0) return state_ = replyFailed, -1;
        for (std::uint32_t left = header & ~lastFragment; left > 0;) {
            char *bytes;
            std::uint32_t size = left;
            if (take(bytes, size) != 0) return -1;
            if (in_.appendBytes(bytes, size) != 0) return state_ = replyFailed, -1;
            left -= size;
        }
    }
    return in_.skipRecord();
}

int tcp_ServerConnection::writeToServer(const char *data, unsigned length)
{
    errno = 0;
    if (sendAll(data, length, MSG_NOSIGNAL) < 0) {
        raiseSystemError();
        state_ = lost;
        return -1;
    }
    return static_cast<int>(length);
}

int tcp_ServerConnection::awaitReply(PendingRequest &pending, ReplyHeader &reply, int passMark)
{
    for (;;) {
        if (readRecord() != 0) return -1;
        in_ >> reply;
        if (in_.error()) {
            // What the undecodable reply raised is logged, never shown, and never what the
            // caller had pending before the call.
            ExceptionHandler::current()->raise(WARNING, orbmessages::replyIgnored);
            logAndDropSince(passMark);
            continue;
        }
        if (reply.requestId != pending.id()) {
            // Another request's reply comes with its message list, which is no reply either.
            if (reply.kind != ReplyHeader::info && readRecord() != 0) return -1;
            continue;
        }
        if (reply.kind == ReplyHeader::info) {
            reportInfo(reply);
            continue;
        }
        return 0;
    }
}

int tcp_ServerConnection::sendRequest(PendingRequest &pending)
{
    const BusyGuard busy(*this);
    ExceptionHandler *handler = ExceptionHandler::current();
    for (;;) {
        const int passMark = handler->count();
        if (pending.flags() & RequestQueue::renewCredential) auth_.renew();
        pending.setProgress(PendingRequest::sending);
        state_ = none;
        out_.reset(ORB_streamBase::encode);
        writeRequest(out_, pending);
        if (out_.error() || out_.endRecord() != 0) {
            // A record that failed to encode is not sent: the server could only refuse it.
            ExceptionHandler::current()->raise(ERROR, orbmessages::undecodable);
            state_ = sendFailed;
            return state_;
        }
        if (writeToServer(out_.data(), out_.size()) < 0) return state_;
        pending.setProgress(PendingRequest::waiting);
        clearDeltas();
        if (pending.oneWay()) {
            pending.setProgress(PendingRequest::finished);
            return state_ = none;
        }
        ReplyHeader reply;
        if (awaitReply(pending, reply, passMark) != 0) return state_;
        pending.setProgress(PendingRequest::handlingReply);
        ExceptionHandler *previous = pending.request()->installHandler();
        if (!reply.succeeded() && pending.retry()) {
            ExceptionHandler::setCurrent(previous);
            // The refusal's message list is read and dropped, or the next pass would take it
            // for its reply.
            if (readRecord() != 0) return state_;
            continue;
        }
        if (reply.succeeded())
            acceptReply(reply, pending, in_, false);
        else
            reportRejectedReply(reply);
        readMessageList();
        pending.setProgress(PendingRequest::finished);
        ExceptionHandler::setCurrent(previous);
        return state_;
    }
}

// The server's messages follow the reply. When they cannot be read the reply still counts:
// the failure is dropped with its messages, and the next request finds the connection gone.
void tcp_ServerConnection::readMessageList()
{
    const int state = state_;
    ExceptionHandler *handler = ExceptionHandler::current();
    const MessageMark mark;
    in_.clearError();
    if (readRecord() != 0 || ServerMessageList::read(in_, *handler) != 0) {
        mark.drop();
        state_ = state;
    }
}

int tcp_ServerConnection::checkServer(RequestQueue *)
{
    if (implementation() && implementation()->pinned()) return 0;
    watch_.stop();
    const int total = watch_.elapsed();
    if (probeInterval_ == 0 || total < probeInterval_ * 1000) {
        watch_.start();
        return 0;
    }
    std::int32_t answer = -1;
    ORB_IntArg result(ORB_AbstractArgument::out, &answer);
    ORB_AbstractArgument *vector[] = {&result, nullptr};
    ORB_Args arguments(vector);
    ProbeRequest probe(this, static_cast<std::int32_t>(std::time(nullptr)), arguments);
    const int invoked = probe.invoke(0);
    watch_ = StopWatch(probeClock);
    watch_.start();
    return invoked == -1 ? -1 : answer;
}

void tcp_ServerConnection::afterRequest()
{
    if (commandLineSent_) return;
    // Set first, so that the calls below do not repeat it; they use nothing of this object,
    // which one of them may discard.
    commandLineSent_ = true;
    BrokerServices::sendCommandLine(target_.implementationId());
}

}  // namespace pim
