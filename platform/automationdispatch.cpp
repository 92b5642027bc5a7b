/*
 * Forwards the two ways of getting an automation object to the current provider, and answers with
 * null when there is none.
 */
#include "platform/automationdispatch.h"

#include "platform/automationprovider.h"

namespace pim {

AutomationDispatch::~AutomationDispatch() = default;

std::shared_ptr<AutomationDispatch> AutomationDispatch::create(const std::string &programIdentifier,
                                                               AutomationError &error)
{
    if (AutomationProvider *provider = AutomationProvider::current()) return provider->create(programIdentifier, error);
    // Reset first, so that a source or description from an earlier call does not stay beside the
    // new text.
    error = AutomationError();
    error.text = AutomationProvider::unavailableText;
    return nullptr;
}

std::shared_ptr<AutomationDispatch> AutomationDispatch::objectOf(const std::string &service, const std::string &path)
{
    AutomationProvider *provider = AutomationProvider::current();
    return provider ? provider->objectOf(service, path) : nullptr;
}

}  // namespace pim
