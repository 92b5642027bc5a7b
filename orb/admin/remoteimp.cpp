/*
 * Works out the settings of an implementation served elsewhere and opens connections with them.
 * The descriptor supplies the starting values, configuration variables qualified by the
 * implementation's name replace them, and later changes of host or protocol are saved under the
 * same variables, so that they can be found again. makeConnection reads host and protocol at the
 * time of the call. It learns a server's address from the broker, except for the broker itself,
 * which is reached through its configured port.
 */
#include "orb/admin/remoteimp.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "orb/admin/orb_admin.h"
#include "orb/admin/orb_open.h"
#include "orb/orbmessages.h"
#include "orb/services/addrdescriptor.h"
#include "orb/transport/inet_addr.h"
#include "orb/transport/tcp_serverconnection.h"
#include "orb/transport/udp_serverconnection.h"

#include <cerrno>
#include <memory>

namespace pim {

namespace {

const Q5Var *overriding(const char *variable, const String &implementationName)
{
    return Q5Environment::current()->find(variable, implementationName);
}

// Without a variable the field keeps the descriptor's value; otherwise the number is cast to the
// field's own type.
template <class Field> void overrideNumber(const char *variable, const String &name, Field &field)
{
    if (const Q5Var *value = overriding(variable, name)) field = static_cast<Field>(value->intValue());
}

}  // namespace

// The base class has already copied the descriptor into fields_, so each line below replaces a
// value only where a variable exists. The name that qualifies the lookups is itself never
// overridden.
RemoteImp::RemoteImp(const ImpDescriptor &descriptor) : Implementation(descriptor)
{
    const String &name = fields_.name;
    if (const Q5Var *protocol = overriding("Q5_protocol", name)) fields_.protocol = protocol->value();
    if (!hostIsFixed())
        if (const Q5Var *host = overriding("Q5_imphost", name)) fields_.host = host->value();
    overrideNumber("Q5_orb_linger", name, fields_.linger);
    overrideNumber("Q5_orb_report", name, fields_.report);
    overrideNumber("Q5_orb_maxinstances", name, fields_.maximumInstances);
    overrideNumber("Q5_orb_maxclients", name, fields_.maximumClients);
    // A text without a number leaves the descriptor's pair as it was; "8" sets it to 4 and 8.
    if (const Q5Var *control = overriding("Q5_probe_control", name))
        parseProbeControl(control->value().text(), fields_.probeControlFirst, fields_.probeControlSecond);
    overrideNumber("Q5_probe_maxdelay", name, fields_.probeMaximumDelay);
    overrideNumber("Q5_probe_timeout", name, fields_.probeTimeout);
}

// A refused save is only a warning: the field has been changed by then and the setter still
// returns 0, so the new value holds in this object.
void RemoteImp::saveSetting(const char *variable, const String &value)
{
    if (!save(variable, value)) ExceptionHandler::current()->raise(WARNING, 10100) << variable;
}

int RemoteImp::setHost(const String &host)
{
    // Compared before the check for a fixed host, so naming the present host again succeeds
    // without a warning and without a save.
    if (host == fields_.host) return 0;
    if (hostIsFixed()) {
        ExceptionHandler::current()->raise(WARNING, orbmessages::fixedHost);
        return -1;
    }
    fields_.host = host;
    saveSetting("Q5_imphost", host);
    return 0;
}

int RemoteImp::setProtocol(const String &protocol)
{
    if (protocol == fields_.protocol) return 0;
    fields_.protocol = protocol;
    saveSetting("Q5_protocol", protocol);
    return 0;
}

// An empty host stands for the implementation's own. The port or address is looked up anew on each
// call; nothing is remembered here between calls.
ServerConnection *RemoteImp::makeConnection(const OBID &target, int method, const String &host)
{
    ExceptionHandler *handler = ExceptionHandler::current();
    const String protocol = fields_.protocol;
    const String where = host.isEmpty() ? fields_.host : host;
    ORB_admin *admin = ORB_admin::instance();
    INET_Addr remote;
    // The broker's own address cannot be asked of the broker: asking needs a connection to it, and
    // that is the one being made in the other branch.
    if (!(target == admin->brokerId())) {
        AddrDescriptor address;
        if (admin->getAddrFor(where, target, method, protocol, address) < 0) {
            handler->raise(ERROR, orbmessages::noServer);
            return nullptr;
        }
        remote = INET_Addr(&address.inetAddr(), sizeof(sockaddr_in));
    } else {
        const int port = brokerPort(where, protocol);
        if (port < 0) return nullptr;
        if (remote.set(static_cast<std::uint16_t>(port), where.text()) != 0) {
            // The host can fail to resolve without errno being set; EHOSTUNREACH then gives the
            // system message a cause to report.
            if (errno == 0) errno = EHOSTUNREACH;
            handler->raise(Message::systemError());
            handler->raise(ERROR, orbmessages::brokerHostUnknown) << where << port;
            return nullptr;
        }
    }
    // The names are compared exactly; a protocol other than "tcp" or "udp" leaves the connection
    // null.
    std::unique_ptr<ServerConnection> connection;
    if (protocol == "tcp")
        connection = tcp_ServerConnection::connectTo(this, remote, AF_INET, 0, target);
    else if (protocol == "udp")
        connection = udp_ServerConnection::connectTo(this, remote, AF_INET, 0);
    // Ownership leaves the smart pointer here. SharedImplementation, for one, keeps the raw
    // pointer and discards it in its destructor.
    return connection.release();
}

}  // namespace pim
