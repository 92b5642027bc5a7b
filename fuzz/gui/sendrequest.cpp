// A send request arrives from any process of the user on the send socket, so reading it must
// hold up for any bytes; what it read must survive being written and read again.

#include "gui/core/sendfields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    pim::SendRequest request;
    if (!request.decode(std::string_view(reinterpret_cast<const char *>(data), size))) return 0;
    bool clean = request.name.find('\0') == std::string::npos && request.script.find('\0') == std::string::npos &&
                 request.serial.find('\0') == std::string::npos;
    if (!clean) std::abort();
    pim::SendRequest again;
    if (!again.decode(request.encode(0x1f)) || again.name != request.name || again.script != request.script ||
        again.synchronous != request.synchronous || (request.synchronous && again.serial != request.serial))
        std::abort();
    return 0;
}
