#pragma once

// The untyped handle of a broker object: a counted reference to its proxy, null for the nil
// object. Typed handles are built on the same rules.

#include <cstdint>
#include <typeinfo>

namespace pim {

class OBID;
class ORB_proxy;
class String;

class ORB_object {
public:
    ORB_object() = default;
    ORB_object(ORB_proxy *proxy);
    ORB_object(const ORB_object &other);
    ORB_object(ORB_object &&other) noexcept;
    // The proxy of the OBID (made when there is none); null for the nil OBID.
    explicit ORB_object(const OBID &id);
    // A new object of the untyped class served by the implementation.
    ORB_object(std::uint32_t implementationId, std::int32_t userData);
    ~ORB_object();

    // The new proxy is counted before the old one is released, so self-assignment is safe.
    ORB_object &operator=(const ORB_object &other);
    ORB_object &operator=(ORB_proxy *proxy);
    ORB_object &operator=(const OBID &id);

    bool operator==(const ORB_object &other) const { return proxy_ == other.proxy_; }
    bool operator==(const ORB_proxy *proxy) const { return proxy_ == proxy; }
    bool isNull() const { return proxy_ == nullptr; }
    explicit operator bool() const { return proxy_ != nullptr; }

    // The part of the proxy of that type, or null.
    void *narrow(const std::type_info &type) const;

    // The proxy, its state 1 refreshed first.
    ORB_proxy *operator->() const;
    // The proxy as it is.
    ORB_proxy *proxy() const { return proxy_; }

private:
    ORB_proxy *proxy_ = nullptr;
};

// A new object of the descriptor's class: a generated OBID and its proxy in state 3.
struct InterfaceDescriptor;
ORB_object newObject(const InterfaceDescriptor &descriptor, std::uint32_t implementationId, std::int32_t userData);

// The OBID text form of the object; of the nil OBID for a null handle.
String orbObjectToString(const ORB_object &object);
// A text that is no OBID raises ERROR 120015 and gives a null handle.
ORB_object orbObjectFromString(const String &text);

}  // namespace pim
