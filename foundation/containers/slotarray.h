#pragma once

namespace pim {

// The slot array of a HashTable: `count` element pointers, all null when made. Large arrays
// are kept for reuse when freed, one of each size per thread: a table that grows to tens of
// thousands of slots would otherwise take fresh pages from the system for every array and give
// them back when freed, and on a virtual machine those page faults cost more than the table's
// own work.
class SlotArray {
public:
    SlotArray() = default;
    explicit SlotArray(unsigned count);
    SlotArray(SlotArray &&other) noexcept : slots_(other.slots_), count_(other.count_)
    {
        other.slots_ = nullptr;
        other.count_ = 0;
    }
    SlotArray &operator=(SlotArray &&other) noexcept;
    SlotArray(const SlotArray &) = delete;
    SlotArray &operator=(const SlotArray &) = delete;
    ~SlotArray() { release(); }

    void *&operator[](unsigned i) const { return slots_[i]; }
    void **get() const { return slots_; }

private:
    void release();

    void **slots_ = nullptr;
    unsigned count_ = 0;
};

}  // namespace pim
