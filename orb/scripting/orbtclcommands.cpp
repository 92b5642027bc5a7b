/*
 * Implements the ORB:: commands as Tcl command procedures, gathered in one table that
 * registerOrbTclCommands walks to create them in the shared interpreter. Procedures that yield a
 * broker object pass it through objectResult, which answers with a wrapper's name; the others
 * leave plain text or a list as the result. Failures of broker calls are found as pending messages
 * and end in returnTclError, while wrong argument counts are reported directly as text.
 * Implementation ids travel as one 32-bit number, the id in the high half and the version in the
 * low half.
 */
#include "orb/scripting/orbtclcommands.h"

#include "foundation/configuration/q5_host.h"
#include "foundation/text/scrambler.h"
#include "foundation/configuration/userinfo.h"
#include "orb/admin/orb_admin.h"
#include "orb/broker.h"
#include "orb/brokerimplem.h"
#include "orb/brokerimplemserver.h"
#include "orb/brokerproxy.h"
#include "orb/nameserver.h"
#include "orb/scripting/brokerimplemserver_tcl.h"
#include "orb/scripting/brokerproxy_tcl.h"
#include "orb/scripting/nameserver_tcl.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "orb/wire/obid.h"
#include "orb/wire/wellknownobid.h"
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/tclerror.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace pim {

namespace {

// The lock server's implementation: number 100, version 1.
constexpr std::uint32_t lockServerImplementation = 100u << 16 | 1u;

// `tail` brings the closing quote of the message and the space before the arguments: " objectId\""
// after the command ORB::decodeObjectId ends the message with "ORB::decodeObjectId objectId".
int usage(Tcl_Interp *interp, const char *command, const char *tail)
{
    Tcl_AppendResult(interp, "wrong # args, should be \"", command, tail, nullptr);
    return TCL_ERROR;
}

// Returns TCL_OK so that a command can end with it; an error path calls it for the text and then
// returns TCL_ERROR itself.
int setText(Tcl_Interp *, std::string_view text)
{
    setTclResult(text);
    return TCL_OK;
}

std::string decimal(unsigned long value)
{
    return std::to_string(value);
}

// Both parts are reduced modulo 65536, so a large version cannot spill into the id: 100 and 1 give
// 6553601, and 100 and 65537 give the same. The largest result, 65535 * 65536 + 65535, just fits
// 32 bits.
std::uint32_t fullImplementationId(unsigned long id, unsigned long version)
{
    return static_cast<std::uint32_t>((id % 65536) * 65536 + version % 65536);
}

// The result of a command that returns an object, or the pending messages as the error.
int objectResult(const ORB_object &object, TclClass *defaultClass)
{
    return tclRepReturnObject(object, defaultClass) == 0 ? TCL_OK : returnTclError();
}

// Scripts get the name of the nil wrapper, which tclHandleOf turns into a null handle without
// raising a message.
int nilCommand(ClientData, Tcl_Interp *interp, int, const char **)
{
    return setText(interp, TclORB_Object::nilObject()->getName());
}

int nameServerCommand(ClientData, Tcl_Interp *, int, const char **)
{
    return objectResult(ORB_admin::instance()->nameServer(), NameServer_tcl::tclClass);
}

// The first server of the lock server's implementation at the first broker that knows it; the
// nil wrapper when it is defined but does not run.
int lockManagerCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // This form makes no lookup: the wrapper is built on the well-known identifier, so getting one
    // does not tell whether a lock server is defined or running.
    if (argc == 2 && std::strcmp(argv[1], "-nocheck") == 0) {
        OBID fixed;
        fixed.fromString(String(WellKnownOBID::lockManager));
        return objectResult(BrokerImplemServer(fixed), BrokerImplemServer_tcl::tclClass);
    }
    if (argc != 1) return usage(interp, argv[0], " ?-nocheck?\"");
    const NameServer nameServer = ORB_admin::instance()->nameServer();
    if (nameServer.isNull()) return returnTclError();
    // A full id of 0 stands for a failed call as well as for a missing definition. Only pending
    // messages tell the two apart, so they are tested before the plain text is set.
    if (nameServer->findServerDefinition(lockServerImplementation).fullId == 0) {
        if (tclRepErrorsPending()) return returnTclError();
        setText(interp, "Lockserver implementation (100.1) is not defined in objects servers file.");
        return TCL_ERROR;
    }
    const ORB_Sequence<OBID> brokers = nameServer->brokers();
    BrokerImplem implementation;
    // The loop ends at the first broker that returns an implementation. A null broker handle ends
    // the whole search instead of moving on to the next one, and leaves `implementation` null for
    // the checks below.
    for (int i = 0; i < brokers.count() && implementation.isNull(); ++i) {
        const BrokerProxy broker(brokers.elementAt(i));
        if (broker.isNull()) break;
        implementation = broker->findImplementation(lockServerImplementation);
    }
    if (!implementation.isNull()) {
        const ORB_Sequence<OBID> servers = implementation->servers();
        // A broker may know the implementation while no server of it runs; the empty list then
        // falls through to the nil result.
        if (servers.count() > 0)
            return objectResult(BrokerImplemServer(servers.elementAt(0)), BrokerImplemServer_tcl::tclClass);
    }
    // No server was found: messages left by the calls above make this an error, otherwise the nil
    // wrapper's name is a successful answer.
    if (tclRepErrorsPending()) return returnTclError();
    return setText(interp, TclORB_Object::nilObject()->getName());
}

// What scripts receive is the broker's proxy, not the Broker handle. Either step may yield null,
// and each is tested before the next one uses it.
int brokerCommand(ClientData, Tcl_Interp *, int, const char **)
{
    const Broker broker = ORB_admin::instance()->broker();
    if (broker.isNull()) return returnTclError();
    const BrokerProxy proxy = broker->proxy();
    if (proxy.isNull()) return returnTclError();
    return objectResult(proxy, BrokerProxy_tcl::tclClass);
}

int currentUserCommand(ClientData, Tcl_Interp *interp, int, const char **)
{
    return setText(interp, getUserName().text());
}

int currentHostCommand(ClientData, Tcl_Interp *interp, int, const char **)
{
    const Q5_Host host;
    // A null host name becomes an empty text, so the command still succeeds; lower case makes
    // names that differ only in case come out the same.
    String name(host.name() ? host.name() : "");
    name.toLower();
    return setText(interp, name.text());
}

int currentProcessIdCommand(ClientData, Tcl_Interp *interp, int, const char **)
{
    return setText(interp, std::to_string(static_cast<int>(::getpid())));
}

int makeImplemIdCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 3) return usage(interp, argv[0], " implemId implemVersion\"");
    unsigned long id = 0;
    unsigned long version = 0;
    if (getUnsignedArg(interp, argv[1], &id) != TCL_OK || getUnsignedArg(interp, argv[2], &version) != TCL_OK)
        return TCL_ERROR;
    return setText(interp, decimal(fullImplementationId(id, version)));
}

int splitImplemIdCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 4) return usage(interp, argv[0], " fullId implemIdVar implemVersionVar\"");
    unsigned long fullId = 0;
    if (getUnsignedArg(interp, argv[1], &fullId) != TCL_OK) return TCL_ERROR;
    // The cast keeps the low 32 bits, and the division and remainder then undo
    // fullImplementationId: 6553601 sets the variables to 100 and 1.
    const auto word = static_cast<std::uint32_t>(fullId);
    // The variables are set in order and the first failure stops, so the id variable may already
    // be changed when the version variable fails. TCL_LEAVE_ERR_MSG leaves the reason as the
    // result.
    if (!Tcl_SetVar(interp, argv[2], decimal(word / 65536).c_str(), TCL_LEAVE_ERR_MSG) ||
        !Tcl_SetVar(interp, argv[3], decimal(word % 65536).c_str(), TCL_LEAVE_ERR_MSG))
        return TCL_ERROR;
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int newObjectIdCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 5) return usage(interp, argv[0], " className implemId implemVersion userData\"");
    unsigned long id = 0;
    unsigned long version = 0;
    long userData = 0;
    if (getUnsignedArg(interp, argv[2], &id) != TCL_OK || getUnsignedArg(interp, argv[3], &version) != TCL_OK ||
        getLongArg(interp, argv[4], &userData) != TCL_OK)
        return TCL_ERROR;
    // Id and version wrap modulo 65536 as in ORB::makeImplemId, and the user data is narrowed to a
    // signed 32-bit number.
    const OBID made =
        OBID::generate(String(argv[1]), fullImplementationId(id, version), static_cast<std::int32_t>(userData));
    return setText(interp, made.asString().text());
}

int decodeObjectIdCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) return usage(interp, argv[0], " objectId\"");
    OBID id;
    if (id.fromString(String(argv[1])) != 0) {
        setText(interp, "invalid object ID specified");
        return TCL_ERROR;
    }
    // Tcl_AppendElement adds to the present result, so that is cleared first. It also quotes where
    // needed, which keeps a class name with spaces one element. The elements follow the argument
    // order of ORB::newObjectId.
    Tcl_ResetResult(interp);
    Tcl_AppendElement(interp, id.className().text());
    Tcl_AppendElement(interp, decimal(id.implementationId() / 65536).c_str());
    Tcl_AppendElement(interp, decimal(id.implementationId() % 65536).c_str());
    Tcl_AppendElement(interp, std::to_string(static_cast<long>(id.userData())).c_str());
    return TCL_OK;
}

int cryptPasswordCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) return usage(interp, argv[0], " plainPassword\"");
    // An empty word gets a fixed answer here and does not reach scramble.
    if (argv[1][0] == '\0') return setText(interp, "");
    return setText(interp, scramble(String(argv[1])).text());
}

struct OrbCommand {
    const char *name;
    Tcl_CmdProc *procedure;
};

const OrbCommand orbCommands[] = {
    {"ORB::nil", nilCommand},
    {"ORB::nameServer", nameServerCommand},
    {"ORB::lockManager", lockManagerCommand},
    {"ORB::broker", brokerCommand},
    {"ORB::currentUser", currentUserCommand},
    {"ORB::currentHost", currentHostCommand},
    {"ORB::currentProcessId", currentProcessIdCommand},
    {"ORB::makeImplemId", makeImplemIdCommand},
    {"ORB::splitImplemId", splitImplemIdCommand},
    {"ORB::newObjectId", newObjectIdCommand},
    {"ORB::decodeObjectId", decodeObjectIdCommand},
    {"ORB::cryptPassword", cryptPasswordCommand},
};

}  // namespace

// Needs the interpreter in ZlTclGlobs to exist. The procedures ignore their client data and own
// nothing per command, so neither data nor a delete procedure is passed.
void registerOrbTclCommands()
{
    for (const OrbCommand &command : orbCommands)
        Tcl_CreateCommand(ZlTclGlobs::interp, command.name, command.procedure, nullptr, nullptr);
}

}  // namespace pim
