#include "foundation/files/replacementfile.h"

#include "foundation/files/fileerrors.h"
#include "foundation/files/writeall.h"

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

namespace {

// The permissions a file created by open(2) with 0666 would get under the current umask.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int maxLinks = 40;

std::string directoryOf(const std::string &file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// The file a path names once its symbolic links are followed (which need not exist yet, as
// for a dangling link): 0, or the errno of a link that cannot be read or of a loop.
int followLinks(const std::string &path, std::string &file)
{
    file = path;
    for (int hop = 0; hop < maxLinks; ++hop) {
        struct stat entry;
        if (lstat(file.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return 0;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(file.c_str(), target.data(), target.size());
        if (length < 0) return errno;
        target.resize(static_cast<std::size_t>(length));
        if (target.empty() || target.front() != '/') target = directoryOf(file) + "/" + target;
        file = target;
    }
    return ELOOP;
}

// A hidden name beside the file for mkostemp: "." and the file's name, cut so that the whole
// name still fits NAME_MAX, and "-XXXXXX".
std::string temporaryPattern(const std::string &file)
{
    constexpr std::size_t decoration = sizeof ".-XXXXXX" - 1;
    const std::size_t slash = file.rfind('/');
    const std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    return directoryOf(file) + "/." + name.substr(0, NAME_MAX - decoration) + "-XXXXXX";
}

// Copies what is left of `from` into `to` and makes it durable: 0, or the errno.
int copyAll(int from, int to)
{
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return fsync(to) == 0 ? 0 : errno;
        if (const int failure = writeAll(to, std::string_view(block, static_cast<std::size_t>(got)))) return failure;
    }
}

// Copies the file `from` over the file `to`, truncating it first: 0, or the errno.
int copyFile(const std::string &from, const std::string &to)
{
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const int target = source < 0 ? -1 : ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    int failure = target < 0 ? errno : copyAll(source, target);
    if (target >= 0 && ::close(target) != 0 && failure == 0) failure = errno;
    if (source >= 0) ::close(source);
    return failure;
}

bool directoryRefused(int failure)
{
    return failure == EACCES || failure == EPERM;
}

}  // namespace

ReplacementFile::ReplacementFile(const PathName &target) : target_(target) {}

ReplacementFile::~ReplacementFile()
{
    discard();
}

int ReplacementFile::open()
{
    if (!target_.usableBySystem()) return -1;
    if (const int failure = followLinks(target_.path(), file_)) {
        errno = failure;
        fileerrors::raiseAfterSystemError(11018) << target_;
        return -1;
    }
    const std::string directory = directoryOf(file_);
    if (openBeside() == 0) return 0;
    const int refusal = errno;
    struct stat existing;
    if (directoryRefused(refusal) && stat(file_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        faccessat(AT_FDCWD, file_.c_str(), R_OK | W_OK, AT_EACCESS) == 0)
        return openInPlace();
    errno = refusal;
    raiseSystemError();
    if (directoryRefused(refusal)) raiseError(11023) << directory.c_str();
    raiseError(11018) << target_;
    return -1;
}

int ReplacementFile::openBeside()
{
    std::string name = temporaryPattern(file_);
    descriptor_ = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) return -1;
    temporary_ = name;
    return 0;
}

// The old contents go to a private temporary file first; only then is the file truncated.
int ReplacementFile::openInPlace()
{
    const PathName kept = PathName::createTemporary();
    if (kept.name().isEmpty()) return -1;
    int failure = copyFile(file_, kept.path());
    if (failure == 0) {
        descriptor_ = ::open(file_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor_ < 0) failure = errno;
    }
    if (failure != 0) {
        ::unlink(kept.path());
        errno = failure;
        fileerrors::raiseAfterSystemError(11018) << target_;
        return -1;
    }
    keptAside_ = kept.path();
    return 0;
}

std::FILE *ReplacementFile::stream(const char *mode)
{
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
    bool done = descriptor_ >= 0;
    if (keptAside_.empty()) {
        struct stat existing;
        const mode_t mode = stat(file_.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
        done = done && fchmod(descriptor_, mode) == 0;
    }
    done = done && fsync(descriptor_) == 0;
    if (descriptor_ >= 0 && close(descriptor_) != 0) done = false;
    descriptor_ = -1;
    if (keptAside_.empty()) done = done && ::rename(temporary_.c_str(), file_.c_str()) == 0;
    if (done) {
        temporary_.clear();
        if (!keptAside_.empty()) ::unlink(keptAside_.c_str());
        keptAside_.clear();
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
    if (!keptAside_.empty()) restoreKeptContents();
}

// Should even that fail, the old contents stay where they were kept, and the message says where.
void ReplacementFile::restoreKeptContents()
{
    const int failure = copyFile(keptAside_, file_);
    if (failure == 0) {
        ::unlink(keptAside_.c_str());
    } else {
        errno = failure;
        fileerrors::raiseAfterSystemError(11031) << target_ << keptAside_.c_str();
    }
    keptAside_.clear();
}

}  // namespace pim
