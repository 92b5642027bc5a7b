// Paths of object identifiers, as the settings Q5_levelpath_ids hold them, with no broker to
// ask: a text either fails with the context's messages or takes no level it cannot load, and
// the context stays where it stood.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "repository/context/clientcontext.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    ExceptionHandler *handler = ExceptionHandler::current();
    handler->clear();
    ClientContext context;
    const String text(std::string_view(reinterpret_cast<const char *>(data), size));
    const int result = context.setLevelIds(text);
    // Without a broker no identifier's object can be loaded: only a path of no level is taken.
    if (result == 0 && context.currentLevel() != 0) __builtin_trap();
    if (result != 0 && (handler->count() == 0 || context.currentLevel() != 0)) __builtin_trap();
    handler->clear();
    return 0;
}
