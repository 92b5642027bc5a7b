// Level paths from arbitrary texts: a text that parses prints a text form that parses back to
// an equal path, and the operations driven by the input's bytes keep the depth between 0 and
// 6 and raise only their own messages.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "repository/content/levelpath.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    ExceptionHandler *handler = ExceptionHandler::current();
    handler->clear();
    const char *text = reinterpret_cast<const char *>(data);
    const std::size_t length = strnlen(text, size);
    LevelPath path;
    if (path.parse(String(std::string_view(text, length))) == 0) {
        // Names holding "/" (a sixth name may) print a text with more levels; without them the
        // text form is the path.
        bool slashes = false;
        for (int position = 1; position <= path.depth(); ++position)
            slashes = slashes || path.nameAt(position).index('/') >= 0;
        const LevelPath again(path.asString());
        if (!slashes && !(again == path && again.depth() == path.depth())) __builtin_trap();
    }
    for (std::size_t i = length; i < size; ++i) {
        const int position = data[i] % 9 - 1;
        switch (data[i] / 9 % 6) {
            case 0: path.append(String("n")); break;
            case 1: path.removeTail(); break;
            case 2: path.changeAt(position, String("c")); break;
            case 3: path.nameAt(position); break;
            case 4: path = path.parent(); break;
            default: path = path.prefix(position < 0 ? 0 : position); break;
        }
        if (path.depth() < 0 || path.depth() > LevelPath::deepest) __builtin_trap();
    }
    for (int i = 0; i < handler->count(); ++i) {
        const int number = handler->at(i).number();
        if (number != 115002 && number != 115004 && number != 115005 && number != 115009) __builtin_trap();
    }
    handler->clear();
    return 0;
}
