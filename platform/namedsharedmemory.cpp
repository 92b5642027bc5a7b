#include "platform/namedsharedmemory.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace pim {

namespace {

constexpr mode_t privateMode = 0600;

std::string userName(const char *base)
{
    return std::string("/") + base + "." + std::to_string(geteuid());
}

sem_t *semaphoreOf(void *semaphore)
{
    return static_cast<sem_t *>(semaphore);
}

}  // namespace

NamedSharedMemory::NamedSharedMemory(const char *semaphoreName, const char *memoryName, std::size_t size)
    : semaphoreName_(userName(semaphoreName)), memoryName_(userName(memoryName)), size_(size)
{}

NamedSharedMemory::~NamedSharedMemory()
{
    if (data_) munmap(data_, size_);
    if (semaphore_) sem_close(semaphoreOf(semaphore_));
}

bool NamedSharedMemory::open()
{
    if (data_) return true;
    if (!semaphore_) {
        // O_CREAT without O_EXCL creates or opens in one step; the count starts at 1 only for
        // the process that creates it.
        sem_t *semaphore = sem_open(semaphoreName_.c_str(), O_CREAT, privateMode, 1);
        if (semaphore == SEM_FAILED) return false;
        semaphore_ = semaphore;
    }
    if (!lock(2000)) return false;
    bool mapped = mapBlock();
    unlock();
    return mapped;
}

// Under the semaphore, so that only an empty block grows (a new one is all zero bytes: an
// empty text).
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

bool NamedSharedMemory::lock(int timeoutMs)
{
    if (!semaphore_) return false;
    timespec deadline;
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += timeoutMs / 1000;
    deadline.tv_nsec += long(timeoutMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    while (sem_timedwait(semaphoreOf(semaphore_), &deadline) != 0)
        if (errno != EINTR) return false;
    return true;
}

void NamedSharedMemory::unlock()
{
    sem_post(semaphoreOf(semaphore_));
}

}  // namespace pim
