// The server of an implementation that has a given client.

#include "orb/brokerimplem.h"
#include "orb/brokerimplemserver.h"
#include "orb/orbclient.h"

namespace pim {

// Gives the first running server that knows the client, or a null handle. With a null client each
// server is asked findMe(), otherwise findClient() with the client's host and pid. Servers whose
// handle is null are skipped.
BrokerImplemServer BrokerImplem_proxy::findServer(const ORBClient &client)
{
    const ORB_Sequence<OBID> running = servers();
    for (int i = 0; i < running.count(); ++i) {
        const BrokerImplemServer server(running.elementAt(i));
        if (server.isNull()) continue;
        ORBClient known;
        if (client.isNull()) {
            known = server->findMe();
        } else {
            const std::int32_t pid = client->pid();
            known = server->findClient(client->host(), pid);
        }
        if (!known.isNull()) return server;
    }
    return BrokerImplemServer();
}

}  // namespace pim
