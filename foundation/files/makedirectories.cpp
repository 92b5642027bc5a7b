/*
 * Makes a directory path from the top down, treating a directory that is already there as success
 * at each step. The first real failure stops the walk, and directories made before it remain.
 */
#include "foundation/files/makedirectories.h"

#include <sys/stat.h>

#include <cerrno>

namespace pim {

namespace {

int makeOne(const char *path, mode_t mode)
{
    if (::mkdir(path, mode) == 0) return 0;
    int failure = errno;
    // Also covers another process creating the directory first, and a link to a directory.
    if (failure == EEXIST && isDirectory(path)) return 0;
    return failure;
}

}  // namespace

bool isDirectory(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int makeDirectory(const std::string &path, mode_t mode)
{
    return makeOne(path.c_str(), mode);
}

int makeDirectories(const std::string &path, mode_t mode, std::string *failedPrefix)
{
    if (path.empty()) return ENOENT;
    if (isDirectory(path)) return 0;
    // One working copy, cut at each separator in turn by a terminating zero.
    std::string walk = path;
    while (walk.size() > 1 && walk.back() == '/') walk.pop_back();
    for (std::size_t slash = walk.find('/', 1); slash != std::string::npos; slash = walk.find('/', slash + 1)) {
        // In "a//b" the second slash ends no new component.
        if (walk[slash - 1] == '/') continue;
        walk[slash] = '\0';
        int failure = makeOne(walk.c_str(), mode);
        // Restored before the search goes on and before the prefix is copied.
        walk[slash] = '/';
        if (failure) {
            if (failedPrefix) *failedPrefix = walk.substr(0, slash);
            return failure;
        }
    }
    int failure = makeOne(walk.c_str(), mode);
    if (failure && failedPrefix) *failedPrefix = walk;
    return failure;
}

}  // namespace pim
