// Texts that arrive from outside: encoded identifier words (object identifiers from peers),
// definition lists split like command lines, and field strings.
#include "foundation/text/identifierencoding.h"
#include "foundation/text/parseargs.h"
#include "foundation/text/specstring.h"

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());  // Strings end at a zero
    pim::String input(text.c_str());

    char buffer[64];
    if (pim::decodeBytes(input, buffer, sizeof buffer) == 0) {
        int length = 0;
        pim::decodeLength(input.text(), length);
        // What decodes must encode back to a text that decodes to the same bytes.
        pim::String again = pim::encodeBytes(buffer, length);
        char second[64];
        if (pim::decodeBytes(again, second, sizeof second) != 0 || std::memcmp(buffer, second, length) != 0)
            __builtin_trap();
    }

    pim::parseArgs(input.text());

    pim::SpecString fields(input, ';', '"');
    for (int i = 0; i < fields.fieldCount() && i < 8; ++i) fields.field(i);
    if (fields.fieldCount() > 1) fields.setField(1, pim::String("x;\"y"));
    return 0;
}
