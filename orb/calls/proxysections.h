#pragma once

// The steps every generated proxy takes to pack and unpack its state: the shared proxy part
// once per state, then one section per class, most basic first.

namespace pim {

class MemRecStream;
class ORB_proxy;
class PackedObject;

// The ORB_proxy part, unless this state has packed it already (diamond-shaped proxies reach
// it along several bases).
void packProxyBase(PackedObject &state, ORB_proxy &proxy);
void unpackProxyBase(MemRecStream &state, ORB_proxy &proxy);
// A section holding nothing but the class name.
void packSection(PackedObject &state, const char *className);

}  // namespace pim
