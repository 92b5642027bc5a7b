#pragma once

// Automation servers reached over the D-Bus session bus.

#include "platform/automationprovider.h"

namespace pim {

class DBusAutomationProvider : public AutomationProvider {
public:
    std::shared_ptr<AutomationDispatch> create(const std::string &programIdentifier, AutomationError &error) override;
    std::shared_ptr<AutomationDispatch> objectOf(const std::string &service, const std::string &path) override;
    std::unique_ptr<AutomationTypeLibrary> parse(std::string_view document, std::string &errorText) override;
};

// Makes the D-Bus provider the installed one; calling it again changes nothing.
void installDBusAutomation();

}  // namespace pim
