// The operations of a server object that send no request of their own: they walk from the
// server to its host's broker and to the implementation the server runs.

#include "foundation/messages/exceptionhandler.h"
#include "orb/admin/orb_admin.h"
#include "orb/brokerimplem.h"
#include "orb/brokerimplemserver.h"
#include "orb/brokerproxy.h"
#include "orb/nameserver.h"

namespace pim {

BrokerProxy BrokerImplemServer_proxy::broker()
{
    const NameServer nameServer = ORB_admin::instance()->nameServer();
    if (nameServer.isNull()) return BrokerProxy();
    const String serverHost = host();
    return BrokerProxy(nameServer->findBroker(serverHost));
}

BrokerImplem BrokerImplemServer_proxy::implementation()
{
    const BrokerProxy administration = broker();
    if (administration.isNull()) return BrokerImplem();
    // A failed implemId gives 0, which no broker should be asked about.
    const MessageMark mark;
    const std::uint32_t id = implemId();
    if (mark.raised()) return BrokerImplem();
    return administration->findImplementation(id);
}

}  // namespace pim
