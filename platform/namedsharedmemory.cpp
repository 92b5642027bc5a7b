#include "platform/namedsharedmemory.h"

#include "platform/usersocket.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace pim {

namespace {

constexpr mode_t privateMode = 0600;

std::string userName(const char *base)
{
    return std::string("/") + base + "." + std::to_string(geteuid());
}

bool isPrivateFile(int fd)
{
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & 077) == 0;
}

}  // namespace

NamedSharedMemory::NamedSharedMemory(const char *lockName, const char *memoryName, std::size_t size)
    : lockName_(lockName), memoryName_(userName(memoryName)), size_(size)
{}

NamedSharedMemory::~NamedSharedMemory()
{
    if (data_) munmap(data_, size_);
    if (lockFile_ >= 0) close(lockFile_);
}

bool NamedSharedMemory::open()
{
    if (data_) return true;
    if (lockPath_.empty()) {
        std::string directory;
        if (!UserSocket::userDirectory(directory)) return false;
        lockPath_ = directory + "/" + lockName_ + ".lock";
    }
    if (!lock(2000)) return false;
    bool mapped = mapBlock();
    unlock();
    return mapped;
}

// Under the lock, so that only an empty block grows (a new one is all zero bytes: an empty
// text).
bool NamedSharedMemory::mapBlock()
{
    int fd = shm_open(memoryName_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, privateMode);
    if (fd < 0) return false;
    struct stat status;
    bool usable = fstat(fd, &status) == 0 && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
    if (usable && status.st_size == 0)
        usable = ftruncate(fd, off_t(size_)) == 0;
    else if (usable)
        usable = std::size_t(status.st_size) >= size_;
    void *block = usable ? mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (block == MAP_FAILED) return false;
    data_ = static_cast<char *>(block);
    return true;
}

// Each lock opens the file anew, so that the lock belongs to this holder's open file alone; a
// second lock through the same object while it is held fails at once rather than wait for
// itself. flock has no time-out of its own: the wait tries again at growing intervals until the
// deadline.
bool NamedSharedMemory::lock(int timeoutMs)
{
    if (lockPath_.empty() || lockFile_ >= 0) return false;
    const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, privateMode);
    if (fd < 0) return false;
    if (!isPrivateFile(fd)) {
        close(fd);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::microseconds(200);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            close(fd);
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
    lockFile_ = fd;
    return true;
}

void NamedSharedMemory::unlock()
{
    if (lockFile_ < 0) return;
    close(lockFile_);
    lockFile_ = -1;
}

}  // namespace pim
