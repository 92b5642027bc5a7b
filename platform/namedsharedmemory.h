#pragma once

// A block of POSIX shared memory guarded by a named semaphore, for data that the processes of
// one user share. Both objects are created with mode 0600 and carry the user id in their names,
// so that users never meet in one; a block another user made is refused. The block is created
// or opened in one step and grows to its size only while it is empty, so two processes starting
// at once share one block whose contents neither overwrites.

#include <cstddef>
#include <string>

namespace pim {

class NamedSharedMemory {
public:
    // The base names get "." and the user id appended; the block is `size` bytes.
    NamedSharedMemory(const char *semaphoreName, const char *memoryName, std::size_t size);
    ~NamedSharedMemory();
    NamedSharedMemory(const NamedSharedMemory &) = delete;
    NamedSharedMemory &operator=(const NamedSharedMemory &) = delete;

    // Creates or opens both objects and maps the block; false when that failed. Kept open for
    // the rest of the process's life once it succeeded.
    bool open();
    bool isOpen() const { return data_ != nullptr; }

    // Takes the semaphore, waiting at most `timeoutMs`; false when it could not be taken.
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

    std::string semaphoreName_;
    std::string memoryName_;
    std::size_t size_;
    void *semaphore_ = nullptr;
    char *data_ = nullptr;
};

}  // namespace pim
