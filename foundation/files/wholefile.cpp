/*
 * Opens a file, checks it and reads it block by block, with the descriptor in a local guard that
 * closes it on every return. The size is tested twice, from fstat before reading and again as
 * blocks arrive, and the contents are left empty on failure.
 */
#include "foundation/files/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pim {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

int readWholeFile(const std::string &path, std::string &contents, std::size_t limit)
{
    contents.clear();
    // Non-blocking, so that opening a pipe without a writer cannot hang before the check.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return errno;
    struct stat status;
    if (::fstat(file.get(), &status) != 0) return errno;
    // Checked on the open descriptor rather than the path, so the file tested is the one read.
    if (!S_ISREG(status.st_mode)) return EINVAL;
    // The limit is inclusive: with a limit of 10, a size of 10 passes and 11 gives EFBIG.
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > limit) return EFBIG;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    char block[65536];
    for (;;) {
        ssize_t got = ::read(file.get(), block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) continue;
            int failure = errno;
            contents.clear();
            return failure;
        }
        if (got == 0) return 0;
        // The file may grow while it is read.
        if (contents.size() + static_cast<std::size_t>(got) > limit) {
            contents.clear();
            return EFBIG;
        }
        contents.append(block, static_cast<std::size_t>(got));
    }
}

}  // namespace pim
