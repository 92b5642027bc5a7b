/*
 * Sets up the current interpreter for broker scripts: first the ORB:: commands, then the classes
 * in table order. The generation number remembered from the last run turns further calls for the
 * same interpreter into no-ops.
 */
#include "orb/scripting/orbtclregistration.h"

#include "orb/scripting/brokerimplem_tcl.h"
#include "orb/scripting/brokerimplemserver_tcl.h"
#include "orb/scripting/brokerproxy_tcl.h"
#include "orb/scripting/dbserver_tcl.h"
#include "orb/scripting/heartbeatreceiver_tcl.h"
#include "orb/scripting/nameserver_tcl.h"
#include "orb/scripting/orbclient_tcl.h"
#include "orb/scripting/orbprocess_tcl.h"
#include "orb/scripting/orbtclcommands.h"
#include "orb/scripting/remotefile_tcl.h"
#include "orb/scripting/tclorb_object.h"
#include "tclobj/objects/tclobject.h"

#include <optional>

namespace pim {

namespace {

// Superclasses before their subclasses.
void (*const classRegistrations[])() = {
    TclORB_Object::registerClass,    RemoteFile_tcl::registerClass,        ORBProcess_tcl::registerClass,
    BrokerImplem_tcl::registerClass, HeartBeatReceiver_tcl::registerClass, BrokerImplemServer_tcl::registerClass,
    DbServer_tcl::registerClass,     BrokerProxy_tcl::registerClass,       NameServer_tcl::registerClass,
    ORBClient_tcl::registerClass,
};

}  // namespace

void registerOrbTclClasses()
{
    // Once per interpreter: the program has one, tests make a fresh one for each case.
    static std::optional<unsigned> registeredIn;
    // The optional starts empty and so differs from every generation, zero included; the first
    // call therefore registers.
    if (registeredIn == TclObject::currentGeneration()) return;
    // Recorded before the registrations run, so a call made from within one of them would return
    // at once.
    registeredIn = TclObject::currentGeneration();
    registerOrbTclCommands();
    for (auto registration : classRegistrations) registration();
}

}  // namespace pim
