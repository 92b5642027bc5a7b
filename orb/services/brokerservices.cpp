/*
 * Sends an address query to the broker of a chosen host, and finds the server at which this
 * program is a client. The query builds its argument list by hand, while the walk goes through
 * handles from the broker to the implementation and on to its servers. Sending the command line
 * builds on that walk and drops the messages raised on the way.
 */
#include "orb/services/brokerservices.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/admin/orb_admin.h"
#include "orb/admin/orb_open.h"
#include "orb/brokerimplem.h"
#include "orb/brokerproxy.h"
#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/orb_hostspecificrequest.h"
#include "orb/services/addrdescriptor.h"
#include "orb/services/clientcommandline.h"

namespace pim {

namespace {

// The row of "getAddrFor" in the broker's descriptor: a row's place is its method index.
constexpr int getAddrForRow = 4;

}  // namespace

namespace BrokerServices {

int getAddrFor(const String &host, const OBID &object, std::uint32_t method, const String &protocol,
               AddrDescriptor &address)
{
    // Stays -1 unless the reply brings a value.
    std::int32_t result = -1;
    // The arguments take pointers to changeable values, so the const parameters are copied first.
    OBID target = object;
    String proto = protocol;
    ORB_IntArg retval(ORB_AbstractArgument::out, &result);
    ORB_Arg<OBID> obj(ORB_AbstractArgument::in, &target);
    ORB_Arg<std::uint32_t> meth(ORB_AbstractArgument::in, &method);
    ORB_StringArg protoArg(ORB_AbstractArgument::in, &proto);
    ORB_Arg<AddrDescriptor> descrip(ORB_AbstractArgument::out, &address);
    // The result comes first, then the parameters in the order of the call; the null ends the
    // list.
    ORB_AbstractArgument *vector[] = {&retval, &obj, &meth, &protoArg, &descrip, nullptr};
    ORB_Args arguments(vector);
    ORB_HostSpecificRequest request(ORB_admin::instance()->brokerId(), host, Broker_descriptor, getAddrForRow,
                                    &arguments);
    // A -1 from invoke means the call itself failed; otherwise the remote broker's own result is
    // passed on.
    return request.invoke(0) == -1 ? -1 : result;
}

int findClientAtServers(std::uint32_t implementationId, BrokerImplemServer &server, ORBClient &client)
{
    const Broker broker = ORB_admin::instance()->broker();
    const BrokerProxy brokerProxy = broker.isNull() ? BrokerProxy() : broker->proxy();
    if (brokerProxy.isNull()) return -1;
    const BrokerImplem implementation = brokerProxy->findImplementation(implementationId);
    if (implementation.isNull()) return -1;
    const ORB_Sequence<OBID> running = implementation->servers();
    for (int i = 0; i < running.count(); ++i) {
        const BrokerImplemServer candidate(running.elementAt(i));
        if (candidate.isNull()) continue;
        const ORBClient known = candidate->findMe();
        if (!known.isNull()) {
            // The outputs are set only on a match, so the caller's values stay untouched when 0 or
            // -1 is returned.
            server = candidate;
            client = known;
            return 1;
        }
    }
    return 0;
}

void sendCommandLine(std::uint32_t implementationId)
{
    const MessageMark mark;
    BrokerImplemServer server;
    ORBClient client;
    // Compared with 1 because the failure value -1 would also count as true.
    if (findClientAtServers(implementationId, server, client) == 1)
        client->setCommandLine(clientCommandLine(orb_argc(), orb_argv()));
    // Drops what was raised since the mark, so the mark has to be set before the walk starts.
    mark.drop();
}

}  // namespace BrokerServices

}  // namespace pim
