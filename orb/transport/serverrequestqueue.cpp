#include "orb/transport/serverrequestqueue.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/abstractrequest.h"
#include "orb/transport/pendingrequest.h"
#include "orb/transport/serverconnection.h"
#include "orb/transport/switchsubscriber.h"

namespace pim {

namespace {

// Keeps a connection alive while this call uses it, whatever nested calls discard.
class Hold {
public:
    explicit Hold(ServerConnection *connection) : connection_(connection) { connection_->addReference(); }
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
    ~Hold() { connection_->release(); }

private:
    ServerConnection *connection_;
};

// The server asked the client to move: the old server lets the client go, the old connection
// goes, and the switch subscribers hear of the new one. The new connection, or null.
ServerConnection *switchServer(AbstractRequest *request, ServerConnection *old, int mark)
{
    if (disconnectFromServers(old) == -1) ExceptionHandler::current()->truncate(mark);
    ServerConnection::discard(old);
    ServerConnection *connection = request->locateConnection();
    if (connection) notifyServerSwitched(connection);
    return connection;
}

}  // namespace

int ServerRequestQueue::send(AbstractRequest *request, int flags)
{
    if (request->prepare() == -1) return notSent;
    ExceptionHandler *handler = ExceptionHandler::current();
    const ExceptionHandler kept(*handler);
    int noNewConnection = notSent;
    for (int tries = 3;;) {
        // Messages of a pass that failed and is repeated disappear.
        *handler = kept;
        ServerConnection *connection = request->locateConnection();
        if (!connection) return noConnection;
        // A request made while the connection is in the middle of another (from a messenger
        // that runs events) would interleave the two on the stream.
        if (connection->busy()) return notSent;
        if (request->kind() != AbstractRequest::probe) {
            const Hold checking(connection);
            const int mark = handler->count();
            const int check = connection->checkServer(this);
            if (check == -1) handler->truncate(mark);
            if (check == 1 && !(connection = switchServer(request, connection, mark))) return noNewConnection;
        }
        const Hold sending(connection);
        PendingRequest pending(request, connection, flags);
        const int state = connection->sendRequest(pending);
        if (state == ServerConnection::timedOut) return timedOut;
        if (state == ServerConnection::replyRefused) {
            ServerConnection::discard(connection);
            return noReply;
        }
        if (state != ServerConnection::lost) {
            const int progress = pending.progress();
            if (progress == PendingRequest::finished && !pending.oneWay()) connection->afterRequest();
            return progress;
        }
        if (request->kind() == AbstractRequest::probe) return connectionLost;
        ServerConnection::discard(connection);
        noNewConnection = connectionLost;
        if (--tries == 0) return connectionLost;
    }
}

}  // namespace pim
