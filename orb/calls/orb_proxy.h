#pragma once

// The one proxy a client keeps for every remote object it knows: the object's OBID, whether
// its cached packed state can be used, and who wants to hear of its end. Application code
// holds counted handles (ORB_object and the typed handles), never a proxy itself; the proxy
// goes with its last handle.

#include "foundation/refcounted.h"
#include "foundation/rtti.h"
#include "foundation/containers/vtlist.h"
#include "orb/calls/orb_sequence.h"
#include "orb/wire/obid.h"

#include <cstdint>
#include <memory>

namespace pim {

class Implementation;
class ImplementationDef;
class MemRecStream;
class ObjectDelta;
class ORB_object;
class ORB_ostream;
class PackedObject;
class Subscriber;
struct InterfaceDescriptor;

class ORB_proxy : public virtual RTTI, public virtual RefCounted {
public:
    enum State {
        unbound = 0,  // not yet bound to an OBID
        askProxy = 1,  // the state must be asked from the proxy (state())
        loaded = 2,  // the cached packed state is valid
        stale = 3,  // not loaded, or changed since: the next ensureLoaded fetches it
        deleted = 4,  // deleted on the server; final
    };

    // The virtual-base constructor of generated proxies, which then bind.
    ORB_proxy();
    // Bound at once and entered in the object table (the untyped factory's constructor).
    ORB_proxy(const OBID &id, int state);
    // For servers that create objects: a new OBID of the descriptor's class, state 2.
    ORB_proxy(const InterfaceDescriptor &descriptor, std::uint32_t implementationId, std::int32_t userData);
    // For servers: the OBID with the descriptor's class name when its implementation id is
    // not 0, state 2.
    ORB_proxy(const InterfaceDescriptor &descriptor, const OBID &id);
    ~ORB_proxy() override;

    void *castTo(const std::type_info &type) override;

    // The object of this process that answers for the proxy; none in a client.
    virtual RTTI *localObject();
    // The base parts attach the proxy to its implementation.
    virtual void pack(PackedObject &state);
    virtual void unpack(MemRecStream &state);
    virtual int state();
    virtual int load();
    virtual void hook() {}

    const OBID &id() const { return id_; }
    int storedState() const { return state_; }
    void setState(int state) { state_ = state; }
    // Replaces state 1 by what the proxy answers; every handle does this before use.
    void refreshState();

    // The implementation that serves the object (asked of the broker when not known yet), and
    // a new value naming it; null when there is none.
    Implementation *implementation();
    std::unique_ptr<ImplementationDef> implementationDef();

    // Copies the OBID, sets the state and enters the proxy in the object table.
    void bind(const OBID &id, int state);

    // Makes the cached state usable: a deleted object raises ERROR 120064; a load that gives
    // no valid state and raised nothing itself raises ERROR 120010.
    void ensureLoaded();
    // Fetches the packed state with one "_packObject()" request; the resulting state.
    int loadImage(const InterfaceDescriptor &descriptor);

    // The OBID and, in streams that carry packed states, the nested state.
    void writeReference(ORB_ostream &stream);
    void readNestedState(MemRecStream &stream);

    void markDeleted();
    void notifyChanged();
    void subscribe(Subscriber *subscriber);
    void unsubscribe(Subscriber *subscriber);
    using Notice = void (Subscriber::*)(const ORB_object &);
    void notifySubscribers(Notice notice);
    const VtList<Subscriber> &subscribers() const { return subscribers_; }

    // The end of a proxy: subscribers are told and let go, and the proxy leaves the object
    // table. Runs once, before the last release or the table's destruction deletes it.
    void retire();

protected:
    void lastReleased() override;

private:
    VtList<Subscriber> subscribers_{0, -1};
    OBID id_;
    int state_ = unbound;
    bool retired_ = false;
};

// The proxy of the OBID for the interface: the one in the object table, or a new one of the
// OBID's own class (of the interface's class when the OBID's is not registered), cast to the
// interface's proxy type. Null for the nil OBID and for an object of another type; the
// failures to make one raise their messages.
void *findProxy(const InterfaceDescriptor &descriptor, const OBID &id);

// The proxy in the object table, or null; never makes one.
ORB_proxy *cachedProxy(const OBID &id);

// What a reply's object deltas do to the proxies: kind 3 makes the object's proxy stale, kind
// 4 marks it deleted and tells its subscribers; other kinds change nothing. A proxy made only
// for a delta goes again at once.
void applyObjectDelta(const ObjectDelta &delta);
void applyObjectDeltas(const ORB_Sequence<ObjectDelta> &deltas);

// The factory of the untyped class "ORB": a plain proxy in state 1.
ORB_proxy *createUntypedProxy(const OBID &id);

}  // namespace pim
