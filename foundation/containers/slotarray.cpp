#include "foundation/containers/slotarray.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace pim {

namespace {

// Arrays below this many slots (1 KiB) come and go cheaply through the allocator's own caches; from
// there on the C library serves each request by first merging every small block freed since, which
// a table growing while the blocks of its last generation are still fresh pays at each doubling.
constexpr unsigned smallestKept = 128;
constexpr int sizeClasses = 32;

// One kept array per power-of-two size. Its destructor frees them when the thread ends; arrays
// freed after that (by tables that outlive it) go straight back to the allocator.
class KeptArrays {
public:
    ~KeptArrays()
    {
        for (void **&kept : kept_) {
            delete[] kept;
            kept = nullptr;
        }
        ended = true;
    }

    void **take(unsigned count)
    {
        if (ended || !keeps(count)) return nullptr;
        return std::exchange(kept_[std::countr_zero(count)], nullptr);
    }
    bool keep(void **slots, unsigned count)
    {
        if (ended || !keeps(count)) return false;
        void **&kept = kept_[std::countr_zero(count)];
        if (kept) return false;
        kept = slots;
        return true;
    }

    static bool keeps(unsigned count) { return count >= smallestKept && (count & (count - 1)) == 0; }

    // Trivially destructible, so it can still be read while other thread-local objects die.
    static thread_local bool ended;

private:
    void **kept_[sizeClasses] = {};
};

thread_local bool KeptArrays::ended = false;
thread_local KeptArrays keptArrays;

}  // namespace

SlotArray::SlotArray(unsigned count) : slots_(keptArrays.take(count)), count_(count)
{
    if (slots_)
        std::fill_n(slots_, count, nullptr);
    else
        slots_ = new void *[count]();
}

SlotArray &SlotArray::operator=(SlotArray &&other) noexcept
{
    if (this != &other) {
        release();
        slots_ = std::exchange(other.slots_, nullptr);
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

void SlotArray::release()
{
    if (slots_ && !keptArrays.keep(slots_, count_)) delete[] slots_;
    slots_ = nullptr;
    count_ = 0;
}

}  // namespace pim
