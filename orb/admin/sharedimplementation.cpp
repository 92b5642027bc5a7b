/*
 * Makes one connection on demand, hands it to every request and lets proxies be watched on it;
 * when that connection closes, the next request makes another.
 */
#include "orb/admin/sharedimplementation.h"

#include "orb/calls/orb_object.h"
#include "orb/transport/serverconnection.h"

#include <utility>

namespace pim {

SharedImplementation::~SharedImplementation()
{
    // The member is cleared before the discard, so a connectionClosed call from the connection's
    // destructor finds no match.
    ServerConnection::discard(std::exchange(connection_, nullptr));
}

void SharedImplementation::attachProxy(ORB_proxy *proxy)
{
    if (connection_) connection_->watch(ORB_object(proxy));
}

void SharedImplementation::connectionClosed(ServerConnection *connection)
{
    if (connection_ == connection) connection_ = nullptr;
}

ServerConnection *SharedImplementation::connectionFor(const OBID &target, int method, const String &)
{
    if (!connection_) connection_ = makeConnection(target, method, String());
    return connection_;
}

}  // namespace pim
