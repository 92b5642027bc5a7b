/*
 * Asks firstVisit before touching the shared base, whose pack and unpack are called by qualified
 * name so that no derived override runs.
 */
#include "orb/calls/proxysections.h"

#include "orb/calls/orb_proxy.h"
#include "orb/calls/packedobject.h"

namespace pim {

void packProxyBase(PackedObject &state, ORB_proxy &proxy)
{
    if (state.firstVisit(&proxy)) proxy.ORB_proxy::pack(state);
}

void unpackProxyBase(MemRecStream &state, ORB_proxy &proxy)
{
    if (state.firstVisit(&proxy)) proxy.ORB_proxy::unpack(state);
}

void packSection(PackedObject &state, const char *className)
{
    state.beginSection(className);
    state.endRecord();
}

}  // namespace pim
