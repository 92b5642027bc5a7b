/*
 * Implements the untyped counted handle. Every way of taking a proxy except the move goes through
 * counted(), and the destructor and the assignments give the reference back. OBIDs become proxies
 * through findProxy, so handles of one object share the proxy in the object table.
 */
#include "orb/calls/orb_object.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_proxy.h"
#include "orb/orbmessages.h"
#include "orb/wire/obid.h"

#include <utility>

namespace pim {

namespace {

ORB_proxy *counted(ORB_proxy *proxy)
{
    if (proxy) {
        proxy->addReference();
        proxy->refreshState();
    }
    return proxy;
}

ORB_proxy *untypedProxyOf(const OBID &id)
{
    // The void pointer may be cast straight to ORB_proxy because that is the type registered for
    // ORB_classDescriptor, and findProxy casts to the registered type.
    return static_cast<ORB_proxy *>(findProxy(ORB_classDescriptor, id));
}

}  // namespace

ORB_object::ORB_object(ORB_proxy *proxy) : proxy_(counted(proxy)) {}

ORB_object::ORB_object(const ORB_object &other) : proxy_(counted(other.proxy_)) {}

// The reference changes hands uncounted; the source is left null, so its destructor releases
// nothing.
ORB_object::ORB_object(ORB_object &&other) noexcept : proxy_(std::exchange(other.proxy_, nullptr)) {}

ORB_object::ORB_object(const OBID &id) : proxy_(counted(untypedProxyOf(id))) {}

ORB_object::ORB_object(std::uint32_t implementationId, std::int32_t userData)
    : ORB_object(newObject(ORB_classDescriptor, implementationId, userData))
{}

ORB_object::~ORB_object()
{
    if (proxy_) proxy_->release();
}

ORB_object &ORB_object::operator=(const ORB_object &other)
{
    return *this = other.proxy_;
}

ORB_object &ORB_object::operator=(ORB_proxy *proxy)
{
    ORB_proxy *previous = proxy_;
    // On self-assignment with a count of 1 the count goes to 2 and back to 1; releasing first
    // would end the proxy.
    proxy_ = counted(proxy);
    if (previous) previous->release();
    return *this;
}

ORB_object &ORB_object::operator=(const OBID &id)
{
    return *this = untypedProxyOf(id);
}

void *ORB_object::narrow(const std::type_info &type) const
{
    return proxy_ ? proxy_->castTo(type) : nullptr;
}

ORB_proxy *ORB_object::operator->() const
{
    if (proxy_) proxy_->refreshState();
    return proxy_;
}

ORB_object newObject(const InterfaceDescriptor &descriptor, std::uint32_t implementationId, std::int32_t userData)
{
    // The generated OBID carries the descriptor's class name, so the proxy is of that class when
    // it is registered, although the handle is untyped.
    return ORB_object(OBID::generate(descriptor.className, implementationId, userData));
}

String orbObjectToString(const ORB_object &object)
{
    return object.proxy() ? object.proxy()->id().asString() : OBID::nil.asString();
}

ORB_object orbObjectFromString(const String &text)
{
    OBID id;
    if (id.fromString(text) != 0) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::noSuchObject) << text;
        return ORB_object();
    }
    return ORB_object(id);
}

}  // namespace pim
