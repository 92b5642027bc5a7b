#pragma once

// An observer of server switches: told when the request queue has moved an implementation's
// traffic to a new connection because the server asked the client to go elsewhere.

namespace pim {

class ServerConnection;

class SwitchSubscriber {
public:
    SwitchSubscriber() = default;
    SwitchSubscriber(const SwitchSubscriber &) = delete;
    SwitchSubscriber &operator=(const SwitchSubscriber &) = delete;
    // Leaves the process-wide list.
    virtual ~SwitchSubscriber();

    virtual void serverSwitched(ServerConnection *connection) = 0;

    // Joins the process-wide list, after the subscribers enrolled before.
    void enroll();
};

// Tells every enrolled subscriber, in order, with the new connection's implementation pinned
// so that their calls neither probe nor switch again.
void notifyServerSwitched(ServerConnection *connection);

// Asks the server that knows this client, among the servers of the connection's
// implementation, to let it go: that server's answer; 0 when no server knows the client, -1
// when the broker gives no way there.
int disconnectFromServers(ServerConnection *connection);

}  // namespace pim
