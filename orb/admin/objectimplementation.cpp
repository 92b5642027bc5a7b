/*
 * Connects to objects one by one, asking the name server where each lives. connectionFor enters
 * the object, finds its host, makes the connection and stores it; connectionClosed drops the
 * entry, so the next request asks for the host again.
 */
#include "orb/admin/objectimplementation.h"

#include "orb/admin/orb_admin.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/nameserver.h"
#include "orb/transport/serverconnection.h"

#include <algorithm>

namespace pim {

ObjectImplementation::~ObjectImplementation()
{
    // Taken out first, so that the connections' farewells find nothing left to remove.
    std::vector<ObjServAssoc> associations = std::move(associations_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    associations_.clear();
    for (ObjServAssoc &association : associations) ServerConnection::discard(association.connection);
}

ObjectImplementation::ObjServAssoc *ObjectImplementation::associationOf(const OBID &object)
{
    for (ObjServAssoc &association : associations_)
        if (association.object == object) return &association;
    return nullptr;
}

// Does nothing while the object has no connection; attaching a proxy does not make one.
void ObjectImplementation::attachProxy(ORB_proxy *proxy)
{
    if (ObjServAssoc *association = associationOf(proxy->id()))
        if (association->connection) association->connection->watch(ORB_object(proxy));
}

void ObjectImplementation::connectionClosed(ServerConnection *connection)
{
    std::erase_if(associations_, [connection](const ObjServAssoc &a) { return a.connection == connection; });
}

// The host argument is ignored, since the name server decides.
ServerConnection *ObjectImplementation::connectionFor(const OBID &target, int method, const String &)
{
    ObjServAssoc *association = associationOf(target);
    if (association && association->connection) return association->connection;
    if (!association) {
        associations_.push_back({target, nullptr});
        association = &associations_.back();
    }
    String host;
    const NameServer nameServer = ORB_admin::instance()->nameServer();
    // On failure the entry stays with a null connection, so the next request for the object tries
    // again without adding a second entry.
    if (nameServer.isNull() || nameServer->getObjectHost(target, host) < 0) return nullptr;
    ServerConnection *connection = makeConnection(target, method, host);
    // The calls above may have added associations, so the entry is looked up again.
    if (ObjServAssoc *current = associationOf(target)) current->connection = connection;
    return connection;
}

}  // namespace pim
