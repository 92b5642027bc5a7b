#include "repository/model/cachedstate.h"

#include "orb/calls/objectcache.h"
#include "orb/calls/orb_core.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"

#include <vector>

namespace pim {

void releaseCachedStates()
{
    // Without a core no proxy was ever made: there is nothing to release, and nothing to make.
    ORB_core *core = ORB_core::existing();
    if (!core) return;
    // Held while clearing: a cleared field may release the last other reference of a proxy,
    // which would leave the table under the walk.
    std::vector<ORB_object> held;
    ObjectCacheIter walk(core->objectTable());
    for (ORB_proxy *proxy = walk.first(); proxy; proxy = walk.next()) held.emplace_back(proxy);
    for (const ORB_object &object : held)
        if (auto *cached = dynamic_cast<CachedState *>(object.proxy())) cached->clearCachedState();
}

}  // namespace pim
