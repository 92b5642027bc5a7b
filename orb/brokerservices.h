#pragma once

// The calls the broker core makes on the broker's own services: the per-host broker, the
// name server and the servers the broker started. Each is a plain request with its own
// argument vector; object results come back as untyped handles. The results are those of the
// services' method tables: -1 (or a null handle, an empty sequence) when the call failed.

#include "foundation/string.h"
#include "orb/obid.h"
#include "orb/orb_object.h"
#include "orb/orb_sequence.h"

#include <cstdint>

namespace pim {

class AddrDescriptor;
class ImpDescriptor;

namespace BrokerServices {

// Broker "proxy()": the broker's administration object.
ORB_object proxy();
// Broker "getImpById" and "getImpByName": the descriptor of an implementation.
int getImpById(std::uint32_t implementationId, ImpDescriptor &descriptor);
int getImpByName(const String &name, ImpDescriptor &descriptor);
// Broker "getAddrFor", sent to the broker of the host: where the method of the object is
// served.
int getAddrFor(const String &host, const OBID &object, std::uint32_t method, const String &protocol,
               AddrDescriptor &address);
// NameServer "getObjectHost": the host at which the object is served.
int getObjectHost(const OBID &object, String &host);
// BrokerProxy "findImplementation": the broker's record of an implementation.
ORB_object findImplementation(const ORB_object &brokerProxy, std::uint32_t implementationId);
// BrokerImplem "servers()": the running servers of the implementation.
ORB_Sequence<OBID> servers(const ORB_object &implementation);
// BrokerImplemServer "findMe()": the client object by which that server knows this process.
ORB_object findMe(const OBID &server);
// BrokerImplemServer "disconnect(OBID const & client)".
int disconnect(const OBID &server, const OBID &client);
// ORBClient "setCommandLine(String const & cmdLine)".
int setCommandLine(const ORB_object &client, const String &commandLine);

// The walk from the broker to the server of the implementation that knows this client: 1
// with that server and this client's object at it; 0 when no server knows the client; -1
// when the broker gives no proxy or no record of the implementation.
int findClientAtServers(std::uint32_t implementationId, OBID &server, ORB_object &client);

// The program's kept arguments joined by single blanks, an argument with a blank in double
// quotes.
String commandLine();
// Sends the command line to the server of the implementation that knows this client. The
// messages of the calls are dropped: a server that cannot be told is no failure of the
// request that led here.
void sendCommandLine(std::uint32_t implementationId);

} // namespace BrokerServices

} // namespace pim
