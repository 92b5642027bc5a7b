#pragma once

// A block of POSIX shared memory guarded by a lock file, for data that the processes of one
// user share. The block is created with mode 0600 and carries the user id in its name, so that
// users never meet in one; a block another user made is refused. The lock is an flock on a file
// in the user's private directory (UserSocket::userDirectory): the kernel releases it when its
// holder dies, however it dies, and nobody else can create or hold it. The block is created or
// opened in one step and grows to its size only while it is empty, so two processes starting at
// once share one block whose contents neither overwrites.

#include <cstddef>
#include <string>

namespace pim {

class NamedSharedMemory {
public:
    // The lock file is `lockName` in the user's private directory; the block's name gets "."
    // and the user id appended; the block is `size` bytes.
    NamedSharedMemory(const char *lockName, const char *memoryName, std::size_t size);
    ~NamedSharedMemory();
    NamedSharedMemory(const NamedSharedMemory &) = delete;
    NamedSharedMemory &operator=(const NamedSharedMemory &) = delete;

    // Finds the lock file's place, creates or opens the block and maps it; false when that
    // failed. Kept open for the rest of the process's life once it succeeded.
    bool open();
    bool isOpen() const { return data_ != nullptr; }

    // Takes the lock, waiting at most `timeoutMs`; false when it could not be taken.
    bool lock(int timeoutMs);
    void unlock();

    char *data() const { return data_; }
    std::size_t size() const { return size_; }

    // The held lock of a scope.
    class Locked {
    public:
        Locked(NamedSharedMemory &memory, int timeoutMs) : memory_(memory), held_(memory.lock(timeoutMs)) {}
        ~Locked()
        {
            if (held_) memory_.unlock();
        }
        Locked(const Locked &) = delete;
        Locked &operator=(const Locked &) = delete;
        explicit operator bool() const { return held_; }

    private:
        NamedSharedMemory &memory_;
        bool held_;
    };

private:
    bool mapBlock();

    std::string lockName_;
    std::string lockPath_;
    std::string memoryName_;
    std::size_t size_;
    int lockFile_ = -1;  // open while the lock is held
    char *data_ = nullptr;
};

}  // namespace pim
