#pragma once

// The client's side of the tests' identifiers and packed states: the identifier of an Ident on
// the test host, and a packed state read into a proxy as a load does.

#include "orb/calls/orb_proxy.h"
#include "orb/calls/packedobject.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/obid.h"
#include "repository/model/tests/statebytes.h"

namespace pim::testing {

// Made on 127.0.0.1 by process 1000.
inline OBID idOf(const Ident &id)
{
    return OBID(id.serial, 0x7F000001, 1000, id.className.c_str(), id.implementation, id.userData);
}

// Reads the bytes into the proxy as a load does; the stream's error bits afterwards.
inline int unpackInto(ORB_proxy &proxy, const Bytes &bytes)
{
    PackedObject state(ORB_streamBase::decode);
    wire::load(state, bytes);
    proxy.unpack(state);
    return state.error();
}

// The same, and the proxy marked loaded.
inline int loadFrom(ORB_proxy &proxy, const Bytes &bytes)
{
    int error = unpackInto(proxy, bytes);
    proxy.setState(ORB_proxy::loaded);
    return error;
}

}  // namespace pim::testing
