/*
 * Finds or makes the connection for a host and forgets it when it closes. connectionFor enters the
 * host before it makes the connection and fills the entry in afterwards.
 */
#include "orb/admin/brokerimplementation.h"

#include "orb/transport/serverconnection.h"

#include <algorithm>

namespace pim {

BrokerImplementation::~BrokerImplementation()
{
    // Keeps a connectionClosed that arrives during the discards from erasing entries out of the
    // vector being walked.
    destroying_ = true;
    for (BrokerConnection &entry : entries_) ServerConnection::discard(entry.connection);
    entries_.clear();
}

BrokerImplementation::BrokerConnection *BrokerImplementation::entryOf(const String &host)
{
    for (BrokerConnection &entry : entries_)
        if (entry.host == host) return &entry;
    return nullptr;
}

void BrokerImplementation::connectionClosed(ServerConnection *connection)
{
    if (destroying_) return;
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [connection](const BrokerConnection &entry) { return entry.connection == connection; });
    if (found != entries_.end()) entries_.erase(found);
}

ServerConnection *BrokerImplementation::connectionFor(const OBID &target, int method, const String &host)
{
    BrokerConnection *entry = entryOf(host);
    if (entry && entry->connection) return entry->connection;
    if (!entry) {
        entries_.push_back({host, nullptr});
        entry = &entries_.back();
    }
    ServerConnection *connection = makeConnection(target, method, host);
    // Making the connection may have changed the vector and left the old pointer dangling, so the
    // host is searched again. If its entry has gone, the connection is returned unrecorded.
    if (BrokerConnection *current = entryOf(host)) current->connection = connection;
    return connection;
}

}  // namespace pim
