// A send reply comes from the process a request went to, so reading it must hold up for any
// bytes; what it read must survive being written and read again.

#include "gui/core/sendfields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    pim::SendReply reply;
    if (!reply.decode(std::string_view(reinterpret_cast<const char *>(data), size))) return 0;
    pim::SendReply again;
    if (!again.decode(reply.encode()) || again.result != reply.result || again.serial != reply.serial ||
        again.hasErrorInfo != reply.hasErrorInfo || again.errorInfo != reply.errorInfo ||
        again.hasErrorCode != reply.hasErrorCode || again.errorCode != reply.errorCode || again.code != reply.code)
        std::abort();
    return 0;
}
