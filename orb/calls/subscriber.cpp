/*
 * Keeps the subscriber's set and the proxies' lists in step: the set is changed first, and its
 * refusal of a duplicate or unknown proxy ends the call before the proxy's list is touched.
 */
#include "orb/calls/subscriber.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"

namespace pim {

Subscriber::~Subscriber()
{
    IdentSetIter<ORB_proxy> walk(watched_);
    // Calls the proxies directly, so this loop does not alter watched_ while walking it.
    for (ORB_proxy *proxy = walk.first(); proxy; proxy = walk.next()) proxy->unsubscribe(this);
}

int Subscriber::subscribe(const ORB_object &object)
{
    ORB_proxy *proxy = object.proxy();
    if (!proxy) return -1;
    proxy->refreshState();
    if (!watched_.insert(proxy)) return -1;
    proxy->subscribe(this);
    return 0;
}

int Subscriber::unsubscribe(const ORB_object &object)
{
    ORB_proxy *proxy = object.proxy();
    if (!proxy) return -1;
    const MessageMark mark;
    proxy->refreshState();
    mark.drop();
    if (!watched_.remove(proxy)) return -1;
    proxy->unsubscribe(this);
    return 0;
}

}  // namespace pim
