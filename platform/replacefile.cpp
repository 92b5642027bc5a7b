/*
 * Writes the contents to a hidden temporary beside the target, renames it into place, and on
 * failure removes the temporary and returns the first errno met.
 */
#include "platform/replacefile.h"

#include "foundation/files/writeall.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace pim {

int replaceFile(const std::string &path, std::string_view contents, mode_t mode)
{
    std::size_t slash = path.rfind('/');
    std::string directory = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Staying in the target's directory keeps both names on one file system, which rename needs.
    std::string temporary = directory + "/." + name + "-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    int failure = ::fchmod(fd, mode) != 0 ? errno : writeAll(fd, contents);
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
    if (failure) ::unlink(temporary.c_str());
    return failure;
}

}  // namespace pim
