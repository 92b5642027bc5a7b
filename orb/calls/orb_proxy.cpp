/*
 * Implements the life of a proxy: it is bound to an OBID and entered in the object table, its
 * state is loaded or marked stale, and it is retired before it is destroyed. findProxy is the way
 * from an OBID to a proxy and makes one only when the table has none. Packed state arrives either
 * by an image request or nested behind a reference, and both ways end in unpack(). Subscribers
 * hear of changes, deletion and the end through notifySubscribers.
 */
#include "orb/calls/orb_proxy.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/bindingdef.h"
#include "orb/calls/imagerequest.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_core.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/packedobject.h"
#include "orb/calls/subscriber.h"
#include "orb/orbmessages.h"
#include "orb/protocol/objectdelta.h"

namespace pim {

namespace {

// Registered during static initialization, so a core made afterwards finds the untyped class in
// its table.
const int untypedRegistration = registerProxyFactory(ORB_classDescriptor, typeid(ORB_proxy), createUntypedProxy);

}  // namespace

ORB_proxy *createUntypedProxy(const OBID &id)
{
    return new ORB_proxy(id, ORB_proxy::askProxy);
}

ORB_proxy::ORB_proxy() = default;

ORB_proxy::ORB_proxy(const OBID &id, int state)
{
    bind(id, state);
}

ORB_proxy::ORB_proxy(const InterfaceDescriptor &descriptor, std::uint32_t implementationId, std::int32_t userData)
{
    bind(OBID::generate(descriptor.className, implementationId, userData), loaded);
}

ORB_proxy::ORB_proxy(const InterfaceDescriptor &descriptor, const OBID &id)
{
    // An OBID with implementation id 0 is kept unchanged; any other keeps its serial, host, time
    // and user data but takes the descriptor's class name.
    if (id.implementationId() == 0)
        bind(id, loaded);
    else
        bind(OBID(id.serial(), id.host(), id.time(), descriptor.className, id.implementationId(), id.userData()),
             loaded);
}

ORB_proxy::~ORB_proxy()
{
    // A proxy its owner deletes without handles still leaves the table and its subscribers.
    if (!retired_) retire();
}

void *ORB_proxy::castTo(const std::type_info &type)
{
    return castToSelfOr<ORB_proxy, RTTI>(this, type);
}

RTTI *ORB_proxy::localObject()
{
    return nullptr;
}

void ORB_proxy::pack(PackedObject &)
{
    ORB_core::instance()->attachProxy(*this);
}

void ORB_proxy::unpack(MemRecStream &)
{
    ORB_core::instance()->attachProxy(*this);
}

int ORB_proxy::state()
{
    return state_;
}

int ORB_proxy::load()
{
    return state_;
}

void ORB_proxy::refreshState()
{
    // The base state() returns the stored value, so a plain untyped proxy stays in state 1 and is
    // asked again at each use.
    if (state_ == askProxy) state_ = state();
}

void ORB_proxy::bind(const OBID &id, int state)
{
    id_ = id;
    state_ = state;
    // Comes after the OBID is stored, because the table is searched by it.
    ORB_core::instance()->objectTable().insert(this);
}

void ORB_proxy::ensureLoaded()
{
    ExceptionHandler *handler = ExceptionHandler::current();
    if (state_ == deleted) {
        handler->raise(ERROR, orbmessages::objectDeleted) << id_.asString();
        return;
    }
    // Only a load that explains nothing itself gets the general message; messages that were
    // pending before the load do not count as its explanation.
    const MessageMark mark;
    // load() is asked in every state but deleted, so an override decides whether there is anything
    // to fetch. The base version only returns the stored state, so a stale untyped proxy ends with
    // the general message.
    state_ = load();
    if (state_ != loaded && !mark.raised()) raiseError(orbmessages::stateNotLoaded);
}

int ORB_proxy::loadImage(const InterfaceDescriptor &descriptor)
{
    PackedObject packed(ORB_streamBase::decode);
    ImageRequest request(id_, descriptor, packed);
    const MessageMark mark;
    // A call that fails or raises a message leaves the state as it was; only an answer that does
    // not unpack makes it stale.
    if (request.invoke(0) == 0 && !mark.raised()) {
        unpack(packed);
        state_ = packed.error() ? stale : loaded;
    }
    return state_;
}

void ORB_proxy::writeReference(ORB_ostream &stream)
{
    if (!stream.ok()) return;
    stream << id_;
    if (!stream.carriesPackedStates()) return;
    // Stays empty when no state is needed or the object is not served here, but is written all the
    // same, since readNestedState expects a packed object behind each OBID in such streams.
    PackedObject packed(ORB_streamBase::encode);
    if (stream.needsState(id_) && ORB_core::instance()->servesLocally(id_.implementationId())) {
        pack(packed);
        stream.markWritten(id_);
    }
    if (packed.error())
        stream.setError(ORB_streamBase::badData);
    else
        stream << packed;
}

void ORB_proxy::readNestedState(MemRecStream &stream)
{
    if (!stream.ORB_istream::ok() || !stream.carriesPackedStates()) return;
    PackedObject packed(ORB_streamBase::decode);
    // Unpacked here and now: its bytes need not leave the stream that holds them.
    readInPlace(stream, packed);
    // Size 0 means the sender gave no state, so the proxy keeps the one it has.
    if (stream.error() || packed.error() || packed.size() == 0) return;
    unpack(packed);
    state_ = packed.error() ? stale : loaded;
}

void ORB_proxy::markDeleted()
{
    // Set before the notice, so that subscribers already see the proxy as deleted.
    state_ = deleted;
    notifySubscribers(&Subscriber::deleted);
}

void ORB_proxy::notifyChanged()
{
    if (state_ != deleted) notifySubscribers(&Subscriber::changed);
}

void ORB_proxy::subscribe(Subscriber *subscriber)
{
    // New subscribers go to the front: notices reach the newest first, while retire() lets go from
    // the back, the oldest first.
    subscribers_.insertAt(0, subscriber);
}

void ORB_proxy::unsubscribe(Subscriber *subscriber)
{
    subscribers_.remove(subscriber);
}

void ORB_proxy::notifySubscribers(Notice notice)
{
    // The handle keeps the proxy alive while subscribers react.
    const ORB_object self(this);
    for (int i = 0; i < subscribers_.count(); ++i) (subscribers_[i]->*notice)(self);
}

void ORB_proxy::retire()
{
    if (retired_) return;
    // Set before subscribers are told, so that a second call, from the destructor or a last
    // release, returns at once.
    retired_ = true;
    // One more reference, so that the handles made below cannot delete the proxy again.
    addReference();
    notifySubscribers(&Subscriber::destroyed);
    while (subscribers_.count() > 0) {
        Subscriber *last = subscribers_.last();
        // A result of 0 is taken to mean that the subscriber has left the list itself; otherwise
        // it is removed here, so that the loop moves on.
        if (last->unsubscribe(ORB_object(this)) != 0) subscribers_.remove(last);
    }
    // Asks for the existing core, since a proxy that ends during shutdown must not make a new one.
    // The comparison keeps another proxy entered under the same OBID in the table.
    if (ORB_core *core = ORB_core::existing())
        if (core->objectTable().find(id_) == this) core->objectTable().remove(id_);
}

void ORB_proxy::lastReleased()
{
    retire();
}

void *findProxy(const InterfaceDescriptor &descriptor, const OBID &id)
{
    if (id == OBID::nil) return nullptr;
    ORB_core *core = ORB_core::instance();
    const BindingDef *asked = core->findClass(descriptor);
    if (!asked) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::interfaceNotRegistered) << descriptor.displayName;
        ExceptionHandler::current()->raise(ERROR, orbmessages::noProxy) << id.asString();
        return nullptr;
    }
    ORB_proxy *proxy = core->objectTable().findFor(&descriptor, id);
    const bool made = !proxy;
    if (made) {
        // The object's own class comes before the one asked for, so a handle of a base interface
        // still gets the derived proxy, and a later narrowing can succeed.
        const BindingDef *own = core->findClass(id.className().view());
        proxy = makeProxy(own ? *own : *asked, id);
        if (!proxy) return nullptr;
    }
    // The cast yields the address of the asked type's part, which callers may then static_cast
    // from void; it is null for an object of another type.
    void *part = proxy->castTo(*asked->type);
    // A proxy made only to find it is of another type would stay in the table unheld.
    if (!part && made && proxy->count() == 0) delete proxy;
    return part;
}

void applyObjectDelta(const ObjectDelta &delta)
{
    if (delta.kind != ObjectDelta::changed && delta.kind != ObjectDelta::deleted) return;
    // The handle holds the proxy during the change; if it was made just for this delta, it goes
    // when the handle does.
    const ORB_object object(delta.object);
    if (object.isNull()) return;
    if (delta.kind == ObjectDelta::changed)
        object->setState(ORB_proxy::stale);
    else
        object->markDeleted();
}

void applyObjectDeltas(const ORB_Sequence<ObjectDelta> &deltas)
{
    for (int i = 0; i < deltas.count(); ++i) applyObjectDelta(deltas.elementAt(i));
}

ORB_proxy *cachedProxy(const OBID &id)
{
    // A mere look in the table must not bring a core into being.
    ORB_core *core = ORB_core::existing();
    return core ? core->objectTable().find(id) : nullptr;
}

}  // namespace pim
