/*
 * Loops over write until the buffer is used up, so empty contents return 0 without a system call.
 */
#include "foundation/files/writeall.h"

#include <unistd.h>

#include <cerrno>

namespace pim {

int writeAll(int fd, std::string_view contents)
{
    const char *data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // With nothing taken, left would not shrink and the loop might never end.
        if (written == 0) return EIO;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace pim
