/*
 * Carries each request to the server as one datagram and sends the same bytes again, period after
 * period, until the reply comes or the time limit is used up. A reply datagram starts with a
 * four-byte offset, followed by a body with the reply header and the results; the offset tells
 * where in the body the server's message list begins. Sending a request encodes it, runs the
 * exchange, handles the reply and then reads the list. The reply stays in the receive buffer
 * throughout, so nothing may be received before the list has been read.
 */
#include "orb/transport/udp_serverconnection.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "orb/admin/orb_admin.h"
#include "orb/calls/abstractrequest.h"
#include "orb/orbmessages.h"
#include "orb/transport/inet_addr.h"
#include "orb/transport/pendingrequest.h"
#include "orb/transport/requestqueue.h"
#include "orb/transport/timevalue.h"
#include "orb/wire/datagramstream.h"
#include "orb/protocol/replyheader.h"
#include "orb/protocol/servermessagelist.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace pim {

namespace {

// Shared by all connections; an exchange copies it at its start, so a change takes effect from the
// next exchange on.
long periodMilliseconds = 10000;

constexpr std::uint32_t offsetWordSize = 4;

long millisecondsSince(std::chrono::steady_clock::time_point start)
{
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void reportUndecodable()
{
    Messenger::report(Messenger::warning(orbmessages::replyIgnored));
}

}  // namespace

void udp_ServerConnection::setResendPeriod(long milliseconds)
{
    periodMilliseconds = milliseconds;
}

long udp_ServerConnection::resendPeriod()
{
    return periodMilliseconds;
}

std::unique_ptr<udp_ServerConnection> udp_ServerConnection::connectTo(RemoteImp *implementation,
                                                                      const INET_Addr &remote, int family, int protocol)
{
    std::unique_ptr<udp_ServerConnection> connection(new udp_ServerConnection(implementation));
    if (connection->open(remote, anyAddress, family, protocol) != 0) {
        raiseSystemError();
        ExceptionHandler::current()->raise(FATAL, orbmessages::noDatagramSocket) << remote.port();
        raiseError(orbmessages::connectionFailed);
        return nullptr;
    }
    return connection;
}

// Only tests whether the datagram holds a readable reply header; sendRequest decodes the same
// bytes again to go on to the results.
bool udp_ServerConnection::decodeReply(std::uint32_t received, ReplyHeader &reply)
{
    // With fewer than four bytes the unsigned subtraction below would wrap round to a huge length.
    if (received < offsetWordSize) return false;
    DatagramStream in(receive_ + offsetWordSize, received - offsetWordSize, ORB_streamBase::decode);
    in >> reply;
    return in.error() == 0;
}

int udp_ServerConnection::waitReadable(long milliseconds)
{
    return ORB_admin::instance()->scheduler().waitReadable(getHandle(), millisecondsToTime(milliseconds));
}

// No address is given here, so the socket must already be connected to the server.
long udp_ServerConnection::sendDatagram(const char *data, std::uint32_t length)
{
    return static_cast<long>(::send(getHandle(), data, length, 0));
}

long udp_ServerConnection::receiveDatagram(char *buffer, std::uint32_t size)
{
    ssize_t received;
    do received = ::recv(getHandle(), buffer, size, MSG_TRUNC);
    while (received < 0 && errno == EINTR);
    return static_cast<long>(received);
}

// Returns the size of the matching reply, 0 for a one-way request, or -1 with the state set. The
// limit is in effect rounded up to whole periods: with a period of 10000 and a limit of 25000, the
// request goes out at 0, 10000 and 20000 ms, and the time-out comes at 30000 ms.
int udp_ServerConnection::exchange(PendingRequest &pending, std::uint32_t length)
{
    const long limit = timeoutMilliseconds();
    const long period = periodMilliseconds;
    const auto start = std::chrono::steady_clock::now();
    long sends = 0;
    bool sendDue = true;
    for (;;) {
        if (sendDue) {
            // A datagram sent only in part counts as a failure too.
            if (sendDatagram(send_, length) != static_cast<long>(length)) {
                raiseSystemError();
                state_ = sendFailed;
                return -1;
            }
            if (pending.oneWay()) return 0;
            pending.setProgress(PendingRequest::waiting);
            ++sends;
            sendDue = false;
        }
        // The clock decides: replies for other requests and info replies do not prolong the
        // wait.
        const long waited = millisecondsSince(start);
        // The deadline is measured from the first start, not from the last send, so a late pass
        // does not shift the later ones.
        if (waited >= sends * period) {
            if (sends * period >= limit) {
                state_ = timedOut;
                return -1;
            }
            sendDue = true;
            continue;
        }
        // The remainder is above zero here, since the check above has handled a period that is
        // over.
        const int ready = waitReadable(sends * period - waited);
        if (ready == 0) continue;
        const long received = ready > 0 ? receiveDatagram(receive_, datagramSize) : -1;
        if (received < 0) {
            raiseSystemError();
            ExceptionHandler::current()->raise(ERROR, orbmessages::connectionFailed);
            state_ = replyFailed;
            return -1;
        }
        ReplyHeader reply;
        // MSG_TRUNC gives the datagram's real length: one too long for the buffer was cut.
        if (received > static_cast<long>(datagramSize) || !decodeReply(static_cast<std::uint32_t>(received), reply)) {
            reportUndecodable();
            continue;
        }
        if (reply.kind == ReplyHeader::info) {
            reportInfo(reply);
            continue;
        }
        // A reply with another id, such as a second answer to an earlier request that was sent
        // twice, is passed over and the loop goes on.
        if (reply.requestId == pending.id()) return static_cast<int>(received);
    }
}

// Expects at least the four offset bytes in the buffer, which decodeReply has checked before
// exchange returns the size.
void udp_ServerConnection::readMessageList(std::uint32_t received)
{
    std::uint32_t offset;
    std::memcpy(&offset, receive_, sizeof offset);
    offset = ntohl(offset);
    // The offset counts from behind its own word. Of 100 bytes received the body has 96: offset 96
    // gives an empty list, 97 is refused.
    const std::uint32_t body = received - offsetWordSize;
    // An offset beyond the datagram names no message list; stale bytes of the buffer are
    // never read as one.
    if (offset > body) {
        reportUndecodable();
        return;
    }
    // A list that does not decode is dropped with what its reading raised: the reply before it
    // stands, as over TCP.
    DatagramStream list(receive_ + offsetWordSize + offset, body - offset, ORB_streamBase::decode);
    ExceptionHandler *handler = ExceptionHandler::current();
    const MessageMark mark;
    if (ServerMessageList::read(list, *handler) != 0) {
        mark.drop();
        reportUndecodable();
    }
}

int udp_ServerConnection::sendRequest(PendingRequest &pending)
{
    const BusyGuard busy(*this);
    for (;;) {
        // Inside the loop, because a retry encodes the request afresh and the flags are read again
        // for each pass.
        if (pending.flags() & RequestQueue::renewCredential) auth_.renew();
        DatagramStream out(send_, datagramSize, ORB_streamBase::encode);
        pending.setProgress(PendingRequest::sending);
        state_ = none;
        writeRequest(out, pending);
        if (out.error()) {
            ExceptionHandler::current()->raise(ERROR, orbmessages::undecodable);
            state_ = sendFailed;
            return state_;
        }
        const int received = exchange(pending, out.position());
        // Leaves before clearDeltas, so the deltas are cleared only after an exchange that
        // succeeded.
        if (received < 0) return state_;
        if (pending.oneWay()) {
            clearDeltas();
            pending.setProgress(PendingRequest::finished);
            return state_ = none;
        }
        clearDeltas();
        pending.setProgress(PendingRequest::handlingReply);
        ExceptionHandler *previous = pending.request()->installHandler();
        DatagramStream in(receive_ + offsetWordSize, received - offsetWordSize, ORB_streamBase::decode);
        ReplyHeader reply;
        in >> reply;
        // The pending request is asked for a retry only when the server refused; if it declines,
        // the refusal is reported.
        bool again = false;
        if (reply.succeeded())
            acceptReply(reply, pending, in, true);
        else if (!(again = pending.retry()))
            reportRejectedReply(reply);
        // Put back before another pass, which would otherwise take the request's own handler for
        // the previous one.
        ExceptionHandler::setCurrent(previous);
        // The refusal's message list needs no reading first, unlike over TCP: it lies in the same
        // datagram, and the next one received replaces it.
        if (again) continue;
        readMessageList(static_cast<std::uint32_t>(received));
        pending.setProgress(PendingRequest::finished);
        return state_;
    }
}

}  // namespace pim
