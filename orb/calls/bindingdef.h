#pragma once

// The registration of one proxy class: how to make a proxy for an identifier of the class,
// and which interface and type the class stands for. Every interface's source registers its
// class during static initialisation; the broker copies the registrations into its table of
// classes by class name.

#include <typeinfo>

namespace pim {

class OBID;
class ORB_proxy;
struct InterfaceDescriptor;

using ProxyFactory = ORB_proxy *(*)(const OBID &id);

class BindingDef {
public:
    BindingDef(ProxyFactory factory, const InterfaceDescriptor *descriptor, const std::type_info *type,
               const BindingDef *next)
        : factory(factory), descriptor(descriptor), type(type), next(next)
    {}

    ProxyFactory factory;
    const InterfaceDescriptor *descriptor;
    const std::type_info *type;  // of the proxy class
    const BindingDef *next;

    // The newest registration; the list is never shortened.
    static const BindingDef *first();
};

// Pushes a registration at the head of the process-wide list; 1.
int registerProxyFactory(const InterfaceDescriptor &descriptor, const std::type_info &type, ProxyFactory factory);

// Replaces the factory of a class in the broker's table of classes: the previous factory, or
// null with ERROR 120032 when the class is not in the table.
ProxyFactory replaceProxyFactory(const InterfaceDescriptor &descriptor, ProxyFactory factory);

// A proxy made by the registration's factory; ERROR 120046 for a registration without one,
// and ERROR 120043 whenever no proxy results. The new proxy has entered the object table.
ORB_proxy *makeProxy(const BindingDef &registration, const OBID &id);

}  // namespace pim
