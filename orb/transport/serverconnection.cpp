/*
 * Holds what a client and one server share between requests. Released objects queue up as deltas,
 * the next request message carries them along with the credential, and a reply must pass its
 * verifier check before it may change the object cache or the request. The connection is born with
 * one reference, which discard gives back after cutting the link to the implementation.
 */
#include "orb/transport/serverconnection.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "orb/admin/remoteimp.h"
#include "orb/calls/abstractrequest.h"
#include "orb/calls/orb_core.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/orbmessages.h"
#include "orb/transport/pendingrequest.h"
#include "orb/protocol/replyheader.h"
#include "orb/protocol/requestheader.h"

#include <utility>

namespace pim {

ServerConnection::ServerConnection(RemoteImp *implementation) : implementation_(implementation)
{
    addReference();
}

ServerConnection::~ServerConnection()
{
    IdentSetIter<ORB_proxy> walk(watched());
    for (ORB_proxy *proxy = walk.first(); proxy; proxy = walk.next())
        if (proxy->storedState() != ORB_proxy::deleted) proxy->setState(ORB_proxy::stale);
    detach();
}

void ServerConnection::detach()
{
    // The pointer is cleared before the call, so the implementation is told once even when discard
    // is followed by the destructor.
    if (RemoteImp *implementation = std::exchange(implementation_, nullptr)) implementation->connectionClosed(this);
}

void ServerConnection::discard(ServerConnection *connection)
{
    if (!connection) return;
    connection->detach();
    connection->release();
}

String ServerConnection::implementationName() const
{
    return implementation_ ? implementation_->name() : String("<unknown>");
}

long ServerConnection::timeoutMilliseconds() const
{
    return implementation_ ? implementation_->timeoutMilliseconds() : 60000;
}

void ServerConnection::destroyed(const ORB_object &object)
{
    const OBID &id = object.isNull() ? OBID::nil : object.proxy()->id();
    // Index count is one past the end: with two deltas queued, the new one becomes element 2.
    deltas_.elementAt(deltas_.count(), 1) = ObjectDelta(id, ObjectDelta::released);
}

void ServerConnection::applyDeltas(const ORB_Sequence<ObjectDelta> &deltas)
{
    applyObjectDeltas(deltas);
}

int ServerConnection::reportInfo(const ReplyHeader &reply)
{
    if (reply.kind == ReplyHeader::info)
        Messenger::report(Messenger::message(orbmessages::serverInfo) << implementationName() << reply.text);
    return 0;
}

void ServerConnection::writeRequest(ORB_ostream &message, PendingRequest &pending)
{
    // Writing leaves deltas_ filled; until clearDeltas runs, another message carries the same
    // deltas again.
    message << RequestHeader::protocolVersion << pending.id() << auth_.credential() << auth_.verifier() << deltas_
            << *pending.request();
}

void ServerConnection::acceptReply(ReplyHeader &reply, PendingRequest &pending, ORB_istream &message,
                                   bool deltasAfterFlush)
{
    if (auth_.acceptVerifier(reply.verifier) != 0) return;
    if (reply.flushCache) ORB_core::instance()->objectTable().flush();
    // Deltas are applied after the flush, which would otherwise wipe out their effect.
    if (!reply.flushCache || deltasAfterFlush) applyDeltas(reply.deltas);
    message >> *pending.request();
    // A failure already recorded in state_ is kept and raises no second error here.
    if (state_ == none && message.error()) {
        state_ = replyFailed;
        ExceptionHandler::current()->raise(ERROR, orbmessages::undecodable);
    }
}

}  // namespace pim
