/*
 * Lets callers read and change an implementation through a handle that holds just its id. The
 * accessors and setters first ask the administration for the implementation, which may call the
 * broker and raise messages when the id is not known. Two small templates turn a failed lookup
 * into -1 for the numeric members, the find functions make the handles, and the ORB_proxy members
 * at the end lead from a proxy to its implementation.
 */
#include "orb/admin/implementationdef.h"

#include "orb/admin/orb_admin.h"
#include "orb/admin/remoteimp.h"
#include "orb/calls/orb_proxy.h"

namespace pim {

namespace {

// A -1 does not prove that the implementation is unknown, since a field may hold it too: the
// broker's own descriptor has a report of -1.
template <class Read> long numberOf(Implementation *implementation, Read read)
{
    return implementation ? read(implementation->fields()) : -1;
}

// A 0 says that the implementation was found and the setter called, not that the configuration
// accepted the value.
template <class Apply> int applied(Implementation *implementation, Apply apply)
{
    if (!implementation) return -1;
    apply(*implementation);
    return 0;
}

}  // namespace

// The pointer is for immediate use: removing the implementation or looking it up by name can
// destroy it.
Implementation *ImplementationDef::implementation() const
{
    return ORB_admin::instance()->implementation(id_);
}

String ImplementationDef::name() const
{
    Implementation *found = implementation();
    return found ? found->name() : String();
}

String ImplementationDef::host() const
{
    Implementation *found = implementation();
    return found ? found->host() : String();
}

String ImplementationDef::protocol() const
{
    Implementation *found = implementation();
    return found ? found->protocol() : String();
}

long ImplementationDef::linger() const
{
    return numberOf(implementation(), [](const ImpDescriptor &f) { return long(f.linger); });
}

long ImplementationDef::report() const
{
    return numberOf(implementation(), [](const ImpDescriptor &f) { return long(f.report); });
}

long ImplementationDef::maxInstances() const
{
    return numberOf(implementation(), [](const ImpDescriptor &f) { return long(f.maximumInstances); });
}

long ImplementationDef::maxClients() const
{
    return numberOf(implementation(), [](const ImpDescriptor &f) { return long(f.maximumClients); });
}

int ImplementationDef::setHost(const String &host)
{
    Implementation *found = implementation();
    return found ? found->setHost(host) : -1;
}

int ImplementationDef::setProtocol(const String &protocol)
{
    Implementation *found = implementation();
    return found ? found->setProtocol(protocol) : -1;
}

int ImplementationDef::setLinger(long linger)
{
    return applied(implementation(), [linger](Implementation &i) { i.setLinger(int(linger)); });
}

int ImplementationDef::setReport(long report)
{
    return applied(implementation(), [report](Implementation &i) { i.setReport(int(report)); });
}

int ImplementationDef::setMaxInstances(long maximum)
{
    return applied(implementation(), [maximum](Implementation &i) { i.setMaxInstances(int(maximum)); });
}

int ImplementationDef::setMaxClients(long maximum)
{
    return applied(implementation(), [maximum](Implementation &i) { i.setMaxClients(int(maximum)); });
}

const String &ImplementationDef::defaultProtocol()
{
    // One object for the whole process, because find compares addresses. Another String with the
    // same text does not count as the default and is passed to setProtocol.
    static const String text("default");
    return text;
}

std::unique_ptr<ImplementationDef> ImplementationDef::find(std::uint32_t id, const String &protocol)
{
    Implementation *found = ORB_admin::instance()->implementation(id);
    if (!found) return nullptr;
    // The default protocol object is recognised by identity, as callers pass it.
    if (&protocol != &defaultProtocol()) found->setProtocol(protocol);
    return std::make_unique<ImplementationDef>(id);
}

std::unique_ptr<ImplementationDef> ImplementationDef::findByName(const String &name, unsigned short version,
                                                                 const String &protocol)
{
    Implementation *found = ORB_admin::instance()->implementationByName(name);
    // The version is the low 16 bits of the id, and 0 accepts any: id 0x00050002 has version 2, so
    // asking for 3 gives null.
    if (!found || (version != 0 && version != (found->id() & 0xffff))) return nullptr;
    return find(found->id(), protocol);
}

std::unique_ptr<ImplementationDef> ImplementationDef::findById(unsigned short id, unsigned short version,
                                                               const String &protocol)
{
    // Id 5 with version 2 becomes 5 * 65536 + 2 = 327682. The id is widened first because 40000 *
    // 65536 would overflow an int.
    return find(std::uint32_t(id) * 65536 + version, protocol);
}

// The proxy's implementation, here beside the value that names it.
Implementation *ORB_proxy::implementation()
{
    return ORB_admin::instance()->implementationOf(id());
}

std::unique_ptr<ImplementationDef> ORB_proxy::implementationDef()
{
    Implementation *found = implementation();
    // protocol() returns a temporary and not the default object, so find sets the protocol to the
    // value it already has.
    return found ? ImplementationDef::find(found->id(), found->protocol()) : nullptr;
}

}  // namespace pim
