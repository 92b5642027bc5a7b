/*
 * Passes the provider operations on to static functions of the D-Bus dispatch and type library
 * classes, and installs one provider object for the whole process.
 */
#include "platform/dbus/dbusautomationprovider.h"

#include "platform/dbus/dbusdispatch.h"
#include "platform/dbus/dbustypelibrary.h"

namespace pim {

std::shared_ptr<AutomationDispatch> DBusAutomationProvider::create(const std::string &programIdentifier,
                                                                   AutomationError &error)
{
    return DBusDispatch::create(programIdentifier, error);
}

std::shared_ptr<AutomationDispatch> DBusAutomationProvider::objectOf(const std::string &service,
                                                                     const std::string &path)
{
    return DBusDispatch::objectOf(service, path);
}

std::unique_ptr<AutomationTypeLibrary> DBusAutomationProvider::parse(std::string_view document, std::string &errorText)
{
    return DBusTypeLibrary::parse(document, errorText);
}

void installDBusAutomation()
{
    // Lives as long as the program: objects it made may outlast any owner.
    static DBusAutomationProvider provider;
    // The provider is kept as a bare pointer, so it needs an address that stays valid; the static
    // is built on the first call and later calls store the same address.
    AutomationProvider::install(&provider);
}

}  // namespace pim
