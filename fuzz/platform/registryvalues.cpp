// A key's values file may be damaged or written by anyone with access to the store: reading
// one must never fail badly, and what was read keeps its names and kinds.

#include "platform/registrystore.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::pair<std::string, pim::RegistryStore::Value>> values;
    pim::RegistryStore::parseValues(std::string_view(reinterpret_cast<const char *>(data), size), values);
    for (const auto &[name, value] : values)
        if (value.kind == pim::RegistryStore::Kind::Number && !value.text.empty()) std::abort();
    return 0;
}
