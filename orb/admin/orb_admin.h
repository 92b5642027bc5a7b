#pragma once

// The broker administration of the process: the object table, the request queue, the proxy
// classes and the implementations, the well-known broker and name server. It is the core
// that requests and proxies consult (ORB_core), installed on first use.

#include "orb/broker.h"
#include "orb/calls/orb_core.h"
#include "orb/nameserver.h"
#include "orb/transport/orb_scheduler.h"
#include "orb/transport/serverrequestqueue.h"
#include "orb/wire/obid.h"
#include "orb/wire/wellknownobid.h"

#include <map>
#include <memory>

namespace pim {

class AddrDescriptor;
class ImpDescriptor;
class Implementation;
class RemoteImp;

class ORB_admin : public ORB_core {
public:
    ORB_admin();
    ~ORB_admin() override;

    // The installed administration; made and installed when the installed core is none.
    static ORB_admin *instance();
    // The installed administration, or null.
    static ORB_admin *existing();

    ServerConnection *connectionFor(const OBID &target, int method, const String &host) override;
    bool implementationOf(const OBID &target, ImplementationFacts &facts) override;
    bool implementationByName(const String &name, ImplementationFacts &facts) override;
    bool implementationOfConnection(ServerConnection *connection, ImplementationFacts &facts) override;
    void attachProxy(ORB_proxy &proxy) override;
    bool servesLocally(std::uint32_t implementationId) override;

    Implementation *implementationOf(const OBID &target);
    // The local implementation of the id, else the remote one.
    Implementation *implementation(std::uint32_t id);
    // A pure client serves nothing itself: always null.
    Implementation *localImplementation(std::uint32_t id);
    // Known, or learnt from the broker (ERROR 120071 and 120033 when it knows none); null.
    RemoteImp *remoteImplementation(std::uint32_t id);
    // Known and still described alike by the broker, or made anew from what it says now.
    Implementation *implementationByName(const String &name);
    // Made by the descriptor's policy and entered under its id; null for the policies that
    // make none (ERROR 120012 for "permethod").
    RemoteImp *createImplementation(const ImpDescriptor &descriptor);
    // 0, or -1 with ERROR 120070 and 120033 when the id is not known.
    int removeImplementation(std::uint32_t id);
    // Known so far, without asking the broker.
    RemoteImp *knownImplementation(std::uint32_t id) const;

    // An open broker's administration is made on first use, so that a script that never calls
    // the broker never pays for it: from now on instance() and ORB_core::instance() make it with
    // the broker bound to the identifier. Null: they make a bare administration and a plain core
    // again.
    static void bindBrokerWhenMade(const OBID *brokerId);

    // The identifier of a text form of OBIDs; FATAL 120019 and -1 when it does not parse.
    static int brokerIdFrom(const char *brokerText, OBID &id);
    // The broker's implementation and handle on the well-known OBID (its text form); FATAL
    // 120019 and -1 when it does not parse.
    int bindBroker(const char *brokerText = WellKnownOBID::broker);
    void bindBroker(const OBID &id);
    // Handles on the well-known OBIDs, made when asked for: a handle the administration kept
    // would outlive the object table it is destroyed with. The broker is null until
    // bindBroker bound it: its implementation is known only from then on.
    Broker broker() const;
    const OBID &brokerId() const { return brokerId_; }
    NameServer nameServer();

    // Asks the broker of the host where the method of the object is served.
    int getAddrFor(const String &host, const OBID &object, int method, const String &protocol, AddrDescriptor &address);

    ORB_Scheduler &scheduler() { return *scheduler_; }

private:
    using ImplementationTable = std::map<std::uint32_t, std::unique_ptr<Implementation>>;
    static ImplementationTable::iterator findByName(ImplementationTable &table, const String &name);

    std::unique_ptr<ORB_Scheduler> scheduler_;
    ServerRequestQueue queue_;
    ImplementationTable local_;
    ImplementationTable known_;
    OBID brokerId_;
    OBID nameServerId_;
};

}  // namespace pim
