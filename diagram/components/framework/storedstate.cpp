/*
 * Refreshes the proxy's state, loads only if that did not leave it loaded, then reports the state
 * reached.
 */
#include "diagram/components/framework/storedstate.h"

#include "orb/calls/orb_proxy.h"

namespace pim {

bool ensureStoredState(ORB_proxy *proxy)
{
    if (!proxy) return false;
    proxy->refreshState();
    if (proxy->storedState() != ORB_proxy::loaded) proxy->ensureLoaded();
    return proxy->storedState() == ORB_proxy::loaded;
}

}  // namespace pim
