/*
 * Keeps the process-wide list of subscribers and calls them in turn when a connection has been
 * switched. Enrolling appends to the list and destruction removes from it, so the list holds plain
 * pointers and owns nothing. A separate function asks the server that knows this client to
 * disconnect it.
 */
#include "orb/transport/switchsubscriber.h"

#include "foundation/containers/vtlist.h"
#include "orb/admin/remoteimp.h"
#include "orb/calls/orb_object.h"
#include "orb/services/brokerservices.h"
#include "orb/transport/serverconnection.h"

namespace pim {

namespace {

VtList<SwitchSubscriber> &enrolled()
{
    static VtList<SwitchSubscriber> subscribers{0, -1};
    return subscribers;
}

}  // namespace

SwitchSubscriber::~SwitchSubscriber()
{
    enrolled().remove(this);
}

void SwitchSubscriber::enroll()
{
    enrolled().append(this);
}

void notifyServerSwitched(ServerConnection *connection)
{
    // Fetched once, so that unpin reaches the very implementation that was pinned, whatever the
    // subscribers do to the connection.
    RemoteImp *implementation = connection->implementation();
    if (implementation) implementation->pin();
    // The count is read anew before each call: a subscriber may enroll or leave.
    for (int i = 0; i < enrolled().count(); ++i) enrolled()[i]->serverSwitched(connection);
    if (implementation) implementation->unpin();
}

int disconnectFromServers(ServerConnection *connection)
{
    RemoteImp *implementation = connection->implementation();
    if (!implementation) return -1;
    BrokerImplemServer server;
    ORBClient client;
    const int found = BrokerServices::findClientAtServers(implementation->id(), server, client);
    return found == 1 ? server->disconnect(OBID::nil) : found;
}

}  // namespace pim
