// An automation type library is an introspection document from a file the user names: any
// text must be read or refused with a message, never fail badly.

#include "platform/automationtypelibrary.h"
#include "platform/dbus/dbusautomationprovider.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    pim::installDBusAutomation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string errorText;
    auto library =
        pim::AutomationTypeLibrary::parse(std::string_view(reinterpret_cast<const char *>(data), size), errorText);
    if (!library && errorText.empty()) std::abort();
    if (library) library->memberCount();
    return 0;
}
