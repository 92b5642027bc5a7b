/*
 * Finds the implementation that serves an object and the connection that reaches it, asking the
 * broker for descriptors it does not hold. A lookup by id tries the local table, the known table
 * and then the broker, while a lookup by name asks the broker first and checks the tables against
 * the answer. createImplementation picks a class from the descriptor's policy and stores the
 * result in the known table, which owns it. The broker has to be bound before it can be asked, so
 * its own entry is built from fixed values.
 */
#include "orb/admin/orb_admin.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/admin/brokerimplementation.h"
#include "orb/admin/objectimplementation.h"
#include "orb/admin/sharedimplementation.h"
#include "orb/calls/orb_proxy.h"
#include "orb/orbmessages.h"
#include "orb/services/addrdescriptor.h"
#include "orb/services/brokerservices.h"
#include "orb/services/impdescriptor.h"
#include "orb/transport/serverconnection.h"

#include <optional>

namespace pim {

namespace {

// An implementation id is shown as its number and its version.
Message &withHalves(Message &message, std::uint32_t id)
{
    // The high 16 bits come first: 327682 is shown as 5 and 2.
    return message << static_cast<unsigned short>(id >> 16) << static_cast<unsigned short>(id & 0xffff);
}

// The facts are copied out, so they outlive the implementation; with a null implementation they
// are left untouched.
bool factsOf(const Implementation *implementation, ImplementationFacts &facts)
{
    if (!implementation) return false;
    facts.id = implementation->id();
    facts.name = implementation->name();
    facts.host = implementation->host();
    facts.timeoutMilliseconds = implementation->timeoutMilliseconds();
    return true;
}

// Set while an open broker waits for its administration.
std::optional<OBID> &brokerToBind()
{
    static std::optional<OBID> id;
    return id;
}

ORB_core *makeAdministration()
{
    return ORB_admin::instance();
}

}  // namespace

ORB_admin::ORB_admin()
{
    // The connections wait in this loop.
    scheduler_ = std::make_unique<ORB_Scheduler>();
    setRequestQueue(&queue_);
}

ORB_admin::~ORB_admin()
{
    // The tables are emptied while the scheduler and the request queue are still in place, because
    // object and broker implementations discard their connections as they are destroyed.
    known_.clear();
    local_.clear();
    setRequestQueue(nullptr);
}

ORB_admin *ORB_admin::existing()
{
    // Null when no core is installed and also when the installed one is of another class.
    return dynamic_cast<ORB_admin *>(ORB_core::existing());
}

ORB_admin *ORB_admin::instance()
{
    if (ORB_admin *admin = existing()) return admin;
    auto made = std::make_unique<ORB_admin>();
    // Taken before ownership moves to ORB_core, which leaves the unique pointer empty.
    ORB_admin *admin = made.get();
    ORB_core::install(std::move(made));
    // Binding follows the installation, so the administration is already in place while the
    // broker's implementation is made.
    if (brokerToBind()) admin->bindBroker(*brokerToBind());
    return admin;
}

// The id is copied, so the caller's need not live on; null withdraws both the id and the maker. An
// administration that exists already is not bound again by this.
void ORB_admin::bindBrokerWhenMade(const OBID *brokerId)
{
    if (brokerId)
        brokerToBind() = *brokerId;
    else
        brokerToBind().reset();
    ORB_core::setMaker(brokerId ? makeAdministration : nullptr);
}

int ORB_admin::brokerIdFrom(const char *brokerText, OBID &id)
{
    if (id.fromString(brokerText) == 0) return 0;
    ExceptionHandler::current()->raise(FATAL, orbmessages::badBrokerIdentifier) << brokerText;
    return -1;
}

int ORB_admin::bindBroker(const char *brokerText)
{
    OBID id;
    // The text is parsed into a separate id, so a malformed one leaves the present binding
    // unchanged.
    if (brokerIdFrom(brokerText, id) != 0) return -1;
    bindBroker(id);
    return 0;
}

// Enters the broker in the known table by hand. remoteImplementation would otherwise have to ask
// the broker about the broker, and reaching it needs this very entry. Binding another id later
// leaves the earlier entry in the table.
void ORB_admin::bindBroker(const OBID &id)
{
    brokerId_ = id;
    ImpDescriptor descriptor;
    descriptor.implementationId = id.implementationId();
    descriptor.name = "vt_broker";
    descriptor.host = "localhost";
    descriptor.protocol = "udp";
    descriptor.policy = brokerPolicy;
    descriptor.linger = 1;
    descriptor.report = -1;
    descriptor.probeControlFirst = 4;
    descriptor.probeControlSecond = 10;
    descriptor.probeMaximumDelay = 5;
    descriptor.probeTimeout = 10;
    createImplementation(descriptor);
}

Broker ORB_admin::broker() const
{
    return Broker(brokerId_);
}

NameServer ORB_admin::nameServer()
{
    // Parsed on first use and kept for later calls.
    if (nameServerId_ == OBID::nil) nameServerId_.fromString(WellKnownOBID::nameServer);
    return NameServer(nameServerId_);
}

// Looks in the table only, so it is usable where a call to the broker must not happen.
RemoteImp *ORB_admin::knownImplementation(std::uint32_t id) const
{
    auto found = known_.find(id);
    return found == known_.end() ? nullptr : found->second->remote();
}

Implementation *ORB_admin::localImplementation(std::uint32_t id)
{
    auto found = local_.find(id);
    return found == local_.end() ? nullptr : found->second.get();
}

Implementation *ORB_admin::implementation(std::uint32_t id)
{
    if (Implementation *local = localImplementation(id)) return local;
    return remoteImplementation(id);
}

Implementation *ORB_admin::implementationOf(const OBID &target)
{
    return implementation(target.implementationId());
}

// A missing broker and a negative answer end alike, with two messages and null. Failures are not
// remembered, so the next request asks the broker again.
RemoteImp *ORB_admin::remoteImplementation(std::uint32_t id)
{
    if (RemoteImp *known = knownImplementation(id)) return known;
    ImpDescriptor descriptor;
    const Broker brokerHandle = broker();
    if (brokerHandle.isNull() || brokerHandle->getImpById(id, descriptor) < 0) {
        withHalves(ExceptionHandler::current()->raise(ERROR, orbmessages::brokerKnowsNoImplementation), id);
        ExceptionHandler::current()->raise(ERROR, orbmessages::noServer);
        return nullptr;
    }
    return createImplementation(descriptor);
}

// A null result means that nothing was stored; the per-method policy raises a message, an unlisted
// policy does not.
RemoteImp *ORB_admin::createImplementation(const ImpDescriptor &descriptor)
{
    std::unique_ptr<RemoteImp> made;
    switch (descriptor.policy) {
        case sharedPolicy:
        case externalPolicy: made = std::make_unique<SharedImplementation>(descriptor); break;
        case unsharedPolicy: made = std::make_unique<ObjectImplementation>(descriptor); break;
        case brokerPolicy: made = std::make_unique<BrokerImplementation>(descriptor); break;
        case permethodPolicy:
            ExceptionHandler::current()->raise(ERROR, orbmessages::perMethodPolicy) << descriptor.name;
            return nullptr;
        default: return nullptr;
    }
    RemoteImp *implementation = made.get();
    // An entry with the same id is destroyed here, and pointers to it become invalid.
    known_[descriptor.implementationId] = std::move(made);
    return implementation;
}

int ORB_admin::removeImplementation(std::uint32_t id)
{
    // Only the known table is searched; a local implementation with this id stays.
    if (known_.erase(id) == 0) {
        withHalves(ExceptionHandler::current()->raise(ERROR, orbmessages::unknownImplementation), id);
        ExceptionHandler::current()->raise(ERROR, orbmessages::noServer);
        return -1;
    }
    return 0;
}

// The tables are keyed by id, so a name needs a walk through the entries; the first match wins.
ORB_admin::ImplementationTable::iterator ORB_admin::findByName(ImplementationTable &table, const String &name)
{
    for (auto entry = table.begin(); entry != table.end(); ++entry)
        if (entry->second->name() == name) return entry;
    return table.end();
}

Implementation *ORB_admin::implementationByName(const String &name)
{
    ImpDescriptor descriptor;
    const Broker brokerHandle = broker();
    const int answer = brokerHandle.isNull() ? -1 : brokerHandle->getImpByName(name, descriptor);
    // Searched after the call, which may have changed the tables: the known ones first.
    ImplementationTable *table = &known_;
    auto found = findByName(known_, name);
    if (found == known_.end()) {
        table = &local_;
        found = findByName(local_, name);
    }
    const bool exists = found != table->end();
    if (answer == -1) {
        // A name that the broker does not confirm loses its entry, which destroys the
        // implementation.
        if (exists) table->erase(found);
        ExceptionHandler::current()->raise(ERROR, orbmessages::brokerKnowsNoName) << name;
        ExceptionHandler::current()->raise(ERROR, orbmessages::noServer);
        return nullptr;
    }
    if (exists) {
        const Implementation &present = *found->second;
        // A different host counts only when the descriptor fixes it. Without that flag, an
        // implementation at "b" is kept although the broker says "a".
        const bool hostMoved = (descriptor.flags & ImpDescriptor::fixedHost) && !(descriptor.host == present.host());
        if (present.id() == descriptor.implementationId && present.policy() == descriptor.policy && !hostMoved)
            return found->second.get();
        // Erased explicitly because the new descriptor may carry another id: with 327682 replaced
        // by 327683, storing the new entry would leave the old one behind under the same name.
        table->erase(found);
    }
    return createImplementation(descriptor);
}

ServerConnection *ORB_admin::connectionFor(const OBID &target, int method, const String &host)
{
    // Tested first, so a request to an object known to be deleted costs neither a broker call nor
    // a connection.
    if (const ORB_proxy *proxy = cachedProxy(target); proxy && proxy->storedState() == ORB_proxy::deleted) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::objectDeleted) << target.asString();
        ExceptionHandler::current()->raise(ERROR, orbmessages::noSuchObject) << target.asString();
        return nullptr;
    }
    // The local table is passed over here, because only a remote implementation has connections to
    // give.
    RemoteImp *implementation = remoteImplementation(target.implementationId());
    return implementation ? implementation->connectionFor(target, method, host) : nullptr;
}

bool ORB_admin::implementationOf(const OBID &target, ImplementationFacts &facts)
{
    // Answers from the known table without calling the broker, unlike the query by name below,
    // which asks it and may replace the entry.
    return factsOf(knownImplementation(target.implementationId()), facts);
}

bool ORB_admin::implementationByName(const String &name, ImplementationFacts &facts)
{
    return factsOf(implementationByName(name), facts);
}

bool ORB_admin::implementationOfConnection(ServerConnection *connection, ImplementationFacts &facts)
{
    return connection && factsOf(connection->implementation(), facts);
}

// Only an implementation known already can watch a proxy: asking the broker here would make
// a call in the middle of decoding another call's reply.
void ORB_admin::attachProxy(ORB_proxy &proxy)
{
    if (RemoteImp *implementation = knownImplementation(proxy.id().implementationId()))
        implementation->attachProxy(&proxy);
}

bool ORB_admin::servesLocally(std::uint32_t implementationId)
{
    return localImplementation(implementationId) != nullptr;
}

int ORB_admin::getAddrFor(const String &host, const OBID &object, int method, const String &protocol,
                          AddrDescriptor &address)
{
    return BrokerServices::getAddrFor(host, object, static_cast<std::uint32_t>(method), protocol, address);
}

}  // namespace pim
