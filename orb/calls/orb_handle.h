#pragma once

// The typed handle of a broker object: a counted reference to the one proxy of its OBID, cast
// to the proxy class of the interface; null for the nil object. Every generated interface's
// handle class is this template over its proxy class.

#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/obid.h"
#include "orb/wire/orb_ostream.h"

#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace pim {

template <class Proxy> class ORB_Handle {
public:
    ORB_Handle() = default;
    ORB_Handle(Proxy *proxy) : proxy_(counted(proxy)) {}
    ORB_Handle(const ORB_Handle &other) : proxy_(counted(other.proxy_)) {}
    // The proxy of the OBID for this interface; null for the nil OBID or when none can be made.
    explicit ORB_Handle(const OBID &id) : proxy_(counted(lookup(id))) {}
    // A new object of the interface served by the implementation.
    ORB_Handle(std::uint32_t implementationId, std::int32_t userData)
        : ORB_Handle(newObject(Proxy::interfaceDescriptor(), implementationId, userData))
    {}
    // Narrowing: null, without a message, when the object is not of this interface.
    ORB_Handle(const ORB_object &object) : proxy_(counted(static_cast<Proxy *>(object.narrow(typeid(Proxy))))) {}
    // Widening from a handle of a derived interface.
    template <class Derived>
    requires std::convertible_to<Derived *, Proxy *> ORB_Handle(const ORB_Handle<Derived> &other)
        : proxy_(counted(other.proxy()))
    {}
    ~ORB_Handle() { releaseProxy(proxy_); }

    // Each counts the new reference before releasing the old one, so self-assignment is safe.
    ORB_Handle &operator=(const ORB_Handle &other) { return *this = other.proxy_; }
    ORB_Handle &operator=(Proxy *proxy)
    {
        Proxy *previous = proxy_;
        proxy_ = counted(proxy);
        releaseProxy(previous);
        return *this;
    }
    ORB_Handle &operator=(const OBID &id) { return *this = lookup(id); }

    // The proxy with a state of 1 refreshed; callers test for null first.
    Proxy *operator->() const
    {
        if (proxy_) static_cast<ORB_proxy *>(proxy_)->refreshState();
        return proxy_;
    }
    Proxy *proxy() const { return proxy_; }
    bool isNull() const { return proxy_ == nullptr; }
    explicit operator bool() const { return proxy_ != nullptr; }
    bool operator==(const ORB_Handle &other) const { return proxy_ == other.proxy_; }

    operator ORB_object() const { return ORB_object(static_cast<ORB_proxy *>(proxy_)); }

private:
    static Proxy *lookup(const OBID &id) { return static_cast<Proxy *>(findProxy(Proxy::interfaceDescriptor(), id)); }
    static Proxy *counted(Proxy *proxy)
    {
        if (proxy) {
            ORB_proxy *base = proxy;
            base->addReference();
            base->refreshState();
        }
        return proxy;
    }
    static void releaseProxy(Proxy *proxy)
    {
        if (proxy) static_cast<ORB_proxy *>(proxy)->release();
    }

    Proxy *proxy_ = nullptr;
};

// An object reference: the nil OBID for a null handle, else the OBID and, where the stream
// carries them, the nested state.
template <class Proxy> ORB_ostream &operator<<(ORB_ostream &stream, const ORB_Handle<Proxy> &handle)
{
    if (!handle.proxy()) return stream << OBID::nil;
    static_cast<ORB_proxy *>(handle.proxy())->writeReference(stream);
    return stream;
}

// A handle travels as its object's identifier (and a nested state).
template <class Proxy> struct WireSize<ORB_Handle<Proxy>> {
    static constexpr std::uint32_t smallest = WireSize<OBID>::smallest;
};

// Reads an OBID; on a healthy stream the handle becomes its proxy, which then reads the
// nested state that follows.
template <class Proxy> MemRecStream &operator>>(MemRecStream &stream, ORB_Handle<Proxy> &handle)
{
    OBID id;
    stream >> id;
    if (stream.error()) return stream;
    handle = id;
    if (handle.proxy()) static_cast<ORB_proxy *>(handle.proxy())->readNestedState(stream);
    return stream;
}

}  // namespace pim
