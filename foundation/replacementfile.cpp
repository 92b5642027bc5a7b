/*
 * Writes a file's new content to a hidden temporary beside the target and then renames it over the
 * target, so that the old content stays in place until the new is complete. open() comes first,
 * stream() gives a stdio stream on the same file, and commit() finishes. Without a successful
 * commit the destructor removes the temporary.
 */
#include "foundation/replacementfile.h"

#include "foundation/fileerrors.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

namespace {

// The permissions a file created by open(2) with 0666 would get under the current umask.
mode_t newFileMode()
{
    // The mask can only be read by setting it, so the old value is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ReplacementFile::ReplacementFile(const PathName &target) : target_(target) {}

ReplacementFile::~ReplacementFile()
{
    discard();
}

int ReplacementFile::open()
{
    const std::string directory = target_.directory().text();
    std::string name = directory;
    if (name.back() != '/') name += '/';
    // The temporary shares the target's directory because rename cannot cross file systems.
    // mkostemp writes the chosen name over the X's in place.
    name += '.' + std::string(target_.fileName().text()) + "-XXXXXX";
    descriptor_ = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        fileerrors::raiseAfterSystemError(11018) << target_;
        return -1;
    }
    temporary_ = name;
    return 0;
}

std::FILE *ReplacementFile::stream(const char *mode)
{
    // The stream owns a duplicate descriptor, so closing it leaves descriptor_ open for commit().
    // Close or flush the stream before committing, since fsync does not reach stdio's buffer.
    const int own = descriptor_ >= 0 ? fcntl(descriptor_, F_DUPFD_CLOEXEC, 0) : -1;
    std::FILE *file = own >= 0 ? fdopen(own, mode) : nullptr;
    if (!file) {
        if (own >= 0) close(own);
        fileerrors::raiseAfterSystemError(11018) << target_;
    }
    return file;
}

int ReplacementFile::commit()
{
    struct stat existing;
    // An existing target passes its permissions on; mkostemp alone would leave the file readable
    // by its owner only.
    const mode_t mode = stat(target_.path(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    bool done = descriptor_ >= 0 && fchmod(descriptor_, mode) == 0 && fsync(descriptor_) == 0;
    if (descriptor_ >= 0 && close(descriptor_) != 0) done = false;
    descriptor_ = -1;
    done = done && ::rename(temporary_.c_str(), target_.path()) == 0;
    if (done) {
        temporary_.clear();
        return 0;
    }
    fileerrors::raiseAfterSystemError(11020) << target_;
    discard();
    return -1;
}

int renameWithoutReplacing(const char *from, const char *to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: check first, accepting the short race that remains.
    struct stat existing;
    if (lstat(to, &existing) == 0) return EEXIST;
    return ::rename(from, to) == 0 ? 0 : errno;
}

void ReplacementFile::discard()
{
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace pim
