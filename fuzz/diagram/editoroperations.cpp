// Operation lists come from menu customisation files and scripts, so reading them must hold up
// for any bytes; what reads is written back as words that read as the same bits.

#include "diagram/editor/edoperations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const int bits = pim::parseOperations(text);
    if (bits == -1) return 0;
    if (bits < 0 || bits >= (1 << pim::EdOperations::wordCount)) std::abort();
    if (pim::parseOperations(pim::operationsToWords(pim::EdOperations(bits))) != bits) std::abort();
    return 0;
}
