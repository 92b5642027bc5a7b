// The mount table is the kernel's, but its lines hold names that users choose (mount points
// with escaped blanks): every table gives drive names, never a failure.

#include "platform/logicaldrives.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::istringstream table(std::string(reinterpret_cast<const char *>(data), size));
    for (const std::string &drive : pim::LogicalDrives::fromMountTable(table))
        if (drive.empty()) std::abort();
    return 0;
}
