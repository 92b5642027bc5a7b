/*
 * Builds a reply around an empty encoding state; without a cached proxy, or when its refreshed
 * state is not loaded, nothing is packed and the state stays empty.
 */
#include "orb/calls/packobjectreply.h"

#include "orb/calls/orb_proxy.h"

namespace pim {

PackObjectReply::PackObjectReply(const OBID &id)
    : result_(ORB_AbstractArgument::out, new PackedObject(ORB_streamBase::encode)), vector_{&result_, nullptr},
      arguments_(vector_, ORB_Args::ownsValues)
{
    ORB_proxy *proxy = cachedProxy(id);
    if (!proxy) return;
    proxy->refreshState();
    if (proxy->storedState() == ORB_proxy::loaded) proxy->pack(*result_.value());
}

std::unique_ptr<PackObjectReply> packObjectReply(const OBID &id)
{
    return std::make_unique<PackObjectReply>(id);
}

}  // namespace pim
