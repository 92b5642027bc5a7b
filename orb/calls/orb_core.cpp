/*
 * Holds the one broker core of the process and the class tables that findProxy consults.
 * instance() gives the installed core, else what the maker returns, else a plain core it installs
 * itself, while existing() never makes one. The virtual answers here are those of a process
 * without a broker administration: no connection and no known implementation.
 */
#include "orb/calls/orb_core.h"

#include "orb/calls/interfacedescriptor.h"
#include "orb/wire/obid.h"

namespace pim {

namespace {

ORB_core *installed = nullptr;
ORB_core::Maker coreMaker = nullptr;

// Destroys the core at the end of the run; the pointer is cleared first, so that proxies
// destroyed with the object table do not look for the table they are leaving.
struct CoreHolder {
    ~CoreHolder() { ORB_core::install(nullptr); }
} holder;

}  // namespace

ORB_core::ORB_core()
{
    bindClasses();
}

ORB_core::~ORB_core() = default;

ORB_core *ORB_core::instance()
{
    if (installed) return installed;
    if (coreMaker) return coreMaker();
    installed = new ORB_core;
    return installed;
}

void ORB_core::setMaker(Maker maker)
{
    coreMaker = maker;
}

ORB_core *ORB_core::existing()
{
    return installed;
}

void ORB_core::install(std::unique_ptr<ORB_core> core)
{
    // The raw pointer goes back to an owner here, and existing() answers null while the old core
    // is destroyed, so a proxy retiring then skips the table.
    std::unique_ptr<ORB_core> previous(installed);
    installed = nullptr;
    previous.reset();
    installed = core.release();
}

void ORB_core::bindClasses()
{
    classes_.clear();
    classesByDescriptor_.clear();
    // The walk goes from newest to oldest and each assignment replaces the entry, so with A
    // registered twice the older copy stays.
    for (const BindingDef *registration = BindingDef::first(); registration; registration = registration->next)
        classes_[registration->descriptor->className] = std::make_unique<BindingDef>(*registration);
    // Needs the finished first table: a pointer taken during the first pass could belong to an
    // entry that an older registration then replaces and frees.
    for (const BindingDef *registration = BindingDef::first(); registration; registration = registration->next)
        classesByDescriptor_[registration->descriptor] = findClass(registration->descriptor->className);
}

BindingDef *ORB_core::findClass(std::string_view className) const
{
    const auto found = classes_.find(className);
    return found == classes_.end() ? nullptr : found->second.get();
}

BindingDef *ORB_core::findClass(const InterfaceDescriptor &descriptor) const
{
    // A descriptor that was never registered itself is still found through its class name.
    const auto found = classesByDescriptor_.find(&descriptor);
    return found == classesByDescriptor_.end() ? findClass(descriptor.className) : found->second;
}

ServerConnection *ORB_core::connectionFor(const OBID &, int, const String &)
{
    return nullptr;
}

bool ORB_core::implementationOf(const OBID &, ImplementationFacts &)
{
    return false;
}

bool ORB_core::implementationByName(const String &, ImplementationFacts &)
{
    return false;
}

bool ORB_core::implementationOfConnection(ServerConnection *, ImplementationFacts &)
{
    return false;
}

void ORB_core::attachProxy(ORB_proxy &) {}

bool ORB_core::servesLocally(std::uint32_t)
{
    return false;
}

}  // namespace pim
