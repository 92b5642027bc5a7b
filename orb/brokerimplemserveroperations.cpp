// The operations of a server object that send no request of their own: they walk from the
// server to its host's broker and to the implementation the server runs.

#include "orb/brokerimplem.h"
#include "orb/brokerimplemserver.h"
#include "orb/brokerproxy.h"
#include "orb/nameserver.h"
#include "orb/wellknownservices.h"

namespace pim {

BrokerProxy BrokerImplemServer_proxy::broker()
{
    const NameServer nameServer = wellKnownNameServer();
    if (nameServer.isNull())
        return BrokerProxy();
    const String serverHost = host();
    return BrokerProxy(nameServer->findBroker(serverHost));
}

BrokerImplem BrokerImplemServer_proxy::implementation()
{
    const BrokerProxy administration = broker();
    if (administration.isNull())
        return BrokerImplem();
    // The server's implementation id is asked only when there is a broker to ask.
    return administration->findImplementation(implemId());
}

} // namespace pim
