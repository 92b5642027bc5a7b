/*
 * Sends requests to the broker, the name server and the objects behind them using small
 * hand-written method tables. Each function lays out a result slot and its arguments in a
 * null-ended vector, picks a row, sends the request and returns what was decoded into the slot.
 * Integer slots start at -1 and object slots as null handles, so a request that brings no answer
 * yields those values. The last functions chain such calls to give this process's command line to
 * the client object that a server of an implementation knows.
 */
#include "orb/brokerservices.h"

#include "foundation/exceptionhandler.h"
#include "orb/addrdescriptor.h"
#include "orb/impdescriptor.h"
#include "orb/interfacedescriptor.h"
#include "orb/memrecstream.h"
#include "orb/orb_admin.h"
#include "orb/orb_arg.h"
#include "orb/orb_args.h"
#include "orb/orb_hostspecificrequest.h"
#include "orb/orb_open.h"
#include "orb/orb_proxy.h"

#include <cstring>

namespace pim {

namespace {

// The rows of the methods called here; each sends its own method index.
const MethodRow brokerRows[] = {
    {packObjectSignature, 0, 0},
    {"proxy()", 1, 0},
    {"getImpById(implemId_t id, ImpDescriptor & descrip)", 2, 0},
    {"getImpByName(String const & name, ImpDescriptor & descrip)", 3, 0},
    {"getAddrFor(OBID const & obj, methId_t meth, String const & proto, AddrDescriptor & descrip)", 4, 0},
};
// A call names a row by its position here, and the number in the row is what identifies the method
// to the receiver: row 1 of this table sends 16. The positions are therefore free to be dense
// while the method numbers are not.
const MethodRow nameServerRows[] = {
    {packObjectSignature, 0, 0},
    {"getObjectHost(OBID const & object, String & hostname)", 16, 0},
};
const MethodRow brokerProxyRows[] = {
    {packObjectSignature, 0, 0},
    {"findImplementation(implemId_t implemId)", 2, 0},
};
const MethodRow brokerImplemRows[] = {
    {packObjectSignature, 0, 0},
    {"servers()", 2, 0},
};
const MethodRow brokerImplemServerRows[] = {
    {packObjectSignature, 0, 0},
    {"findMe()", 9, 0},
    {"disconnect(OBID const & client)", 11, 0},
};
const MethodRow orbClientRows[] = {
    {packObjectSignature, 0, 0},
    {"setCommandLine(String const & cmdLine)", 3, 0},
};

// The row count is deduced from the array, so it follows the table when a row is added: brokerRows
// gives 5.
template <int n> constexpr InterfaceDescriptor interface(const char *name, const MethodRow (&rows)[n])
{
    return InterfaceDescriptor{name, name, n, rows, {0, 0}};
}

const InterfaceDescriptor brokerInterface = interface("Broker", brokerRows);
const InterfaceDescriptor nameServerInterface = interface("NameServer", nameServerRows);
const InterfaceDescriptor brokerProxyInterface = interface("BrokerProxy", brokerProxyRows);
const InterfaceDescriptor brokerImplemInterface = interface("BrokerImplem", brokerImplemRows);
const InterfaceDescriptor brokerImplemServerInterface = interface("BrokerImplemServer", brokerImplemServerRows);
const InterfaceDescriptor orbClientInterface = interface("ORBClient", orbClientRows);

// Positions in the tables above, starting at 1 because row 0 is the packObject row in each of
// them. The order must follow the tables: disconnectRow is 2, the row that sends 11.
enum { proxyRow = 1, getImpByIdRow, getImpByNameRow, getAddrForRow };
enum { findMeRow = 1, disconnectRow };

// An object result: the reference and the nested packed state that comes with it.
class ObjectResult : public ORB_AbstractArgument {
public:
    explicit ObjectResult(ORB_object *value) : ORB_AbstractArgument(out), value_(value) {}

    // A null handle has no proxy to take an identifier from, so it is written as the nil
    // identifier.
    void encode(ORB_ostream &stream) override { stream << (value_->isNull() ? OBID::nil : value_->proxy()->id()); }
    // The reference comes first in the stream and the state behind it. Assigning the identifier
    // gives the handle its proxy, which then reads the state. After a stream error the handle is
    // left as it was, and a nil reference has no proxy to read into.
    void decode(MemRecStream &stream) override
    {
        OBID id;
        stream >> id;
        if (stream.error())
            return;
        *value_ = id;
        if (!value_->isNull())
            value_->proxy()->readNestedState(stream);
    }
    // Nothing to release: the handle belongs to the function that made this argument.
    void releaseValue() override {}

private:
    ORB_object *value_;
};

// The callers in this code ignore the status and rely on the starting value of their result slot.
// The arguments are only pointed to, so they must live until invoke returns, as the callers'
// locals do.
int call(const OBID &target, const InterfaceDescriptor &interface, int row, ORB_AbstractArgument **vector)
{
    ORB_Args arguments(vector);
    ORB_Request request(target, interface, row, &arguments);
    return request.invoke(0);
}

// Serves methods without parameters only, since the vector holds just the result slot. A null
// handle means either a nil answer or no answer.
ORB_object objectCall(const OBID &target, const InterfaceDescriptor &interface, int row)
{
    ORB_object result;
    ObjectResult retval(&result);
    ORB_AbstractArgument *vector[] = {&retval, nullptr};
    call(target, interface, row, vector);
    return result;
}

// The broker's OBID, its proxy's state refreshed as every use of a handle does.
OBID brokerId()
{
    const ORB_object broker = ORB_admin::instance()->broker();
    // Until the broker is bound its handle is null, and the identifier the administration holds is
    // used directly.
    return broker.isNull() ? ORB_admin::instance()->brokerId() : broker->id();
}

} // namespace

namespace BrokerServices {

ORB_object proxy() { return objectCall(brokerId(), brokerInterface, proxyRow); }

int getImpById(std::uint32_t implementationId, ImpDescriptor &descriptor)
{
    // Returned unchanged when no answer is decoded, so a caller sees the failure without a
    // separate status.
    std::int32_t result = -1;
    ORB_IntArg retval(ORB_AbstractArgument::out, &result);
    ORB_Arg<std::uint32_t> id(ORB_AbstractArgument::in, &implementationId);
    ORB_Arg<ImpDescriptor> found(ORB_AbstractArgument::out, &descriptor);
    // The result slot comes first, then the parameters in the order of the signature, then the
    // null that ends the vector. The values carry no names, so another order would pair them with
    // the wrong parameters.
    ORB_AbstractArgument *vector[] = {&retval, &id, &found, nullptr};
    call(brokerId(), brokerInterface, getImpByIdRow, vector);
    return result;
}

int getImpByName(const String &name, ImpDescriptor &descriptor)
{
    std::int32_t result = -1;
    // The argument classes take a pointer to a value they may change, so the constant parameter is
    // copied first.
    String asked = name;
    ORB_IntArg retval(ORB_AbstractArgument::out, &result);
    ORB_StringArg named(ORB_AbstractArgument::in, &asked);
    ORB_Arg<ImpDescriptor> found(ORB_AbstractArgument::out, &descriptor);
    ORB_AbstractArgument *vector[] = {&retval, &named, &found, nullptr};
    call(brokerId(), brokerInterface, getImpByNameRow, vector);
    return result;
}

// The request goes to the broker on the given host, so it uses the host-specific request instead
// of call(), with the administration's broker identifier unrefreshed.
int getAddrFor(const String &host, const OBID &object, std::uint32_t method, const String &protocol,
               AddrDescriptor &address)
{
    std::int32_t result = -1;
    OBID target = object;
    String proto = protocol;
    ORB_Arg<std::int32_t> retval(ORB_AbstractArgument::out, &result);
    ORB_Arg<OBID> obj(ORB_AbstractArgument::in, &target);
    ORB_Arg<std::uint32_t> meth(ORB_AbstractArgument::in, &method);
    ORB_Arg<String> protoArg(ORB_AbstractArgument::in, &proto);
    ORB_Arg<AddrDescriptor> descrip(ORB_AbstractArgument::out, &address);
    ORB_AbstractArgument *vector[] = {&retval, &obj, &meth, &protoArg, &descrip, nullptr};
    ORB_Args arguments(vector);
    ORB_HostSpecificRequest request(ORB_admin::instance()->brokerId(), host, brokerInterface, getAddrForRow,
                                    &arguments);
    // A failed request gives -1 whatever the slot holds; otherwise the broker's own result is
    // returned.
    return request.invoke(0) == -1 ? -1 : result;
}

int getObjectHost(const OBID &object, String &host)
{
    const ORB_object nameServer = ORB_admin::instance()->nameServer();
    if (nameServer.isNull())
        return -1;
    const OBID nameServerId = nameServer->id();
    std::int32_t result = -1;
    OBID target = object;
    ORB_IntArg retval(ORB_AbstractArgument::out, &result);
    ORB_Arg<OBID> obj(ORB_AbstractArgument::in, &target);
    ORB_StringArg hostname(ORB_AbstractArgument::out, &host);
    ORB_AbstractArgument *vector[] = {&retval, &obj, &hostname, nullptr};
    // Row 1 is getObjectHost. The host argument points straight at the caller's string, so the
    // answer is decoded into it.
    call(nameServerId, nameServerInterface, 1, vector);
    return result;
}

// The broker proxy must not be null, since it is dereferenced at once; findClientAtServers checks
// it before calling.
ORB_object findImplementation(const ORB_object &brokerProxy, std::uint32_t implementationId)
{
    ORB_object result;
    ObjectResult retval(&result);
    ORB_Arg<std::uint32_t> id(ORB_AbstractArgument::in, &implementationId);
    ORB_AbstractArgument *vector[] = {&retval, &id, nullptr};
    call(brokerProxy->id(), brokerProxyInterface, 1, vector);
    return result;
}

// An empty sequence can mean no servers or a failed request; the two are not told apart. The
// implementation must not be null.
ORB_Sequence<OBID> servers(const ORB_object &implementation)
{
    ORB_Sequence<OBID> result;
    ORB_Arg<ORB_Sequence<OBID>> retval(ORB_AbstractArgument::out, &result);
    ORB_AbstractArgument *vector[] = {&retval, nullptr};
    call(implementation->id(), brokerImplemInterface, 1, vector);
    return result;
}

ORB_object findMe(const OBID &server) { return objectCall(server, brokerImplemServerInterface, findMeRow); }

int disconnect(const OBID &server, const OBID &client)
{
    std::int32_t result = -1;
    OBID who = client;
    ORB_IntArg retval(ORB_AbstractArgument::out, &result);
    ORB_Arg<OBID> clientArg(ORB_AbstractArgument::in, &who);
    ORB_AbstractArgument *vector[] = {&retval, &clientArg, nullptr};
    call(server, brokerImplemServerInterface, disconnectRow, vector);
    return result;
}

// The client must not be null. sendCommandLine meets this by calling only when findClientAtServers
// returned 1.
int setCommandLine(const ORB_object &client, const String &commandLine)
{
    std::int32_t result = -1;
    String text = commandLine;
    ORB_IntArg retval(ORB_AbstractArgument::out, &result);
    ORB_StringArg line(ORB_AbstractArgument::in, &text);
    ORB_AbstractArgument *vector[] = {&retval, &line, nullptr};
    call(client->id(), orbClientInterface, 1, vector);
    return result;
}

// Walks from the broker proxy to the implementation and on to its servers, asking each in turn
// whether it knows this client. Gives 1 at the first that does, 0 when none does, and -1 when the
// proxy or the implementation is not found. The two output parameters are written only for 1.
int findClientAtServers(std::uint32_t implementationId, OBID &server, ORB_object &client)
{
    const ORB_object brokerProxy = proxy();
    if (brokerProxy.isNull())
        return -1;
    const ORB_object implementation = findImplementation(brokerProxy, implementationId);
    if (implementation.isNull())
        return -1;
    const ORB_Sequence<OBID> running = servers(implementation);
    // With the servers nil, A and B, where only B knows the client, nil is skipped without a
    // request, A and B are asked, and B is returned.
    for (int i = 0; i < running.count(); ++i) {
        const OBID candidate = running.elementAt(i);
        if (candidate == OBID::nil)
            continue;
        ORB_object known = findMe(candidate);
        if (!known.isNull()) {
            server = candidate;
            client = known;
            return 1;
        }
    }
    return 0;
}

// Joins the arguments kept by orb_open, configuration arguments included, with single spaces. An
// argument containing a space is put in quotes: prog, a b and c become prog "a b" c.
String commandLine()
{
    String line;
    char **arguments = orb_argv();
    for (int i = 0; i < orb_argc(); ++i) {
        if (i > 0)
            line += " ";
        const bool quoted = std::strchr(arguments[i], ' ') != nullptr;
        if (quoted)
            line += "\"";
        line += arguments[i];
        if (quoted)
            line += "\"";
    }
    return line;
}

// A best-effort step: it returns nothing, and a search that gives 0 or -1 just sends nothing.
void sendCommandLine(std::uint32_t implementationId)
{
    const int mark = ExceptionHandler::current()->count();
    OBID server;
    ORB_object client;
    if (findClientAtServers(implementationId, server, client) == 1)
        setCommandLine(client, commandLine());
    // Drops every message raised since the mark, so a broker or server that did not answer leaves
    // no pending error, while earlier messages stay.
    ExceptionHandler::current()->truncate(mark);
}

} // namespace BrokerServices

} // namespace pim
