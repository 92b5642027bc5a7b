#include "orb/calls/bindingdef.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_core.h"
#include "orb/orbmessages.h"
#include "orb/wire/obid.h"

#include <memory>
#include <vector>

namespace pim {

namespace {

// The list lives as long as the process; a function-local head keeps registrations made by
// other sources' static initialisers independent of their order.
const BindingDef *&listHead()
{
    static const BindingDef *head = nullptr;
    return head;
}

}  // namespace

const BindingDef *BindingDef::first()
{
    return listHead();
}

int registerProxyFactory(const InterfaceDescriptor &descriptor, const std::type_info &type, ProxyFactory factory)
{
    // Registrations are never removed, so they are made once and kept for the whole run.
    static std::vector<std::unique_ptr<BindingDef>> kept;
    kept.push_back(std::make_unique<BindingDef>(factory, &descriptor, &type, listHead()));
    listHead() = kept.back().get();
    return 1;
}

ProxyFactory replaceProxyFactory(const InterfaceDescriptor &descriptor, ProxyFactory factory)
{
    BindingDef *registration = ORB_core::instance()->findClass(descriptor);
    if (!registration) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::factoryOfUnregisteredClass);
        return nullptr;
    }
    const ProxyFactory previous = registration->factory;
    registration->factory = factory;
    return previous;
}

ORB_proxy *makeProxy(const BindingDef &registration, const OBID &id)
{
    ORB_proxy *proxy = nullptr;
    if (!registration.factory)
        ExceptionHandler::current()->raise(ERROR, orbmessages::noProxyFactory) << id.asString();
    else
        proxy = registration.factory(id);
    if (!proxy) ExceptionHandler::current()->raise(ERROR, orbmessages::noProxy) << id.asString();
    return proxy;
}

}  // namespace pim
