#pragma once

// The walks the broker core makes over the broker's own services, and the one call the
// generated stubs cannot make: asking the broker of another host. Everything else the core
// asks of those services goes through their handles (ORB_admin::broker(), nameServer()).

#include "foundation/text/string.h"
#include "orb/brokerimplemserver.h"
#include "orb/orbclient.h"
#include "orb/wire/obid.h"

#include <cstdint>

namespace pim {

class AddrDescriptor;

namespace BrokerServices {

// Broker "getAddrFor", sent to the broker of the host: where the method of the object is
// served; -1 when the call failed.
int getAddrFor(const String &host, const OBID &object, std::uint32_t method, const String &protocol,
               AddrDescriptor &address);

// The walk from the broker to the server of the implementation that knows this client: 1
// with that server and this client's object at it; 0 when no server knows the client; -1
// when the broker gives no proxy or no record of the implementation.
int findClientAtServers(std::uint32_t implementationId, BrokerImplemServer &server, ORBClient &client);

// Sends the program's command line to the server of the implementation that knows this
// client. The messages of the calls are dropped: a server that cannot be told is no failure
// of the request that led here.
void sendCommandLine(std::uint32_t implementationId);

}  // namespace BrokerServices

}  // namespace pim
