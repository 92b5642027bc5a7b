// Object identifiers in their text form, as scripts name objects. A text that is taken must
// be the one the identifier writes.

#include "foundation/text/string.h"
#include "orb/wire/obid.h"

#include <cstddef>
#include <cstdint>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    const String text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    OBID id;
    if (id.fromString(text) == 0 && !(id.asString() == text)) __builtin_trap();
    return 0;
}
