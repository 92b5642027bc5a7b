/*
 * Turns a file or a text into a type library: loading reads the whole file and hands its text to
 * parsing, which leaves the work to the current provider.
 */
#include "platform/automationtypelibrary.h"

#include "foundation/files/wholefile.h"
#include "platform/automationprovider.h"

#include <cstring>

namespace pim {

AutomationTypeLibrary::~AutomationTypeLibrary() = default;

std::unique_ptr<AutomationTypeLibrary> AutomationTypeLibrary::load(const std::string &file, std::string &errorText)
{
    std::string document;
    // A nonzero result is taken as an errno value and worded by strerror.
    if (int failure = readWholeFile(file, document)) {
        errorText = std::strerror(failure);
        return nullptr;
    }
    return parse(document, errorText);
}

std::unique_ptr<AutomationTypeLibrary> AutomationTypeLibrary::parse(std::string_view document, std::string &errorText)
{
    if (AutomationProvider *provider = AutomationProvider::current()) return provider->parse(document, errorText);
    errorText = AutomationProvider::unavailableText;
    return nullptr;
}

}  // namespace pim
