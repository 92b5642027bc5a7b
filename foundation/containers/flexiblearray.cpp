/*
 * Manages a raw array of pointer slots with malloc, realloc and free. A capacity of 0 goes with a
 * null data_, and copying duplicates the slots but not what they point to. Failed allocations end
 * the program, so callers get no error to handle.
 */
#include "foundation/containers/flexiblearray.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pim {

namespace {

void **allocateSlots(unsigned n)
{
    // Null here means an empty array, not a failure.
    if (n == 0) return nullptr;
    auto slots = static_cast<void **>(std::malloc(n * sizeof(void *)));
    if (!slots) FlexibleArray::allocFailed();
    return slots;
}

}  // namespace

FlexibleArray::FlexibleArray(int capacity)
    : data_(allocateSlots(static_cast<unsigned>(capacity))), capacity_(static_cast<unsigned>(capacity))
{}

FlexibleArray::FlexibleArray(const FlexibleArray &other)
    : data_(allocateSlots(other.capacity_)), capacity_(other.capacity_)
{
    // memcpy must not be given null pointers, even for zero bytes, hence the test.
    if (capacity_) std::memcpy(data_, other.data_, capacity_ * sizeof(void *));
}

FlexibleArray &FlexibleArray::operator=(const FlexibleArray &other)
{
    if (this == &other) return *this;
    // The copy is complete before the old array is freed.
    void **copy = allocateSlots(other.capacity_);
    if (other.capacity_) std::memcpy(copy, other.data_, other.capacity_ * sizeof(void *));
    std::free(data_);
    data_ = copy;
    capacity_ = other.capacity_;
    return *this;
}

FlexibleArray::~FlexibleArray()
{
    std::free(data_);
}

void FlexibleArray::fill(void *value)
{
    for (unsigned i = 0; i < capacity_; i++) data_[i] = value;
}

void FlexibleArray::resize(unsigned n)
{
    if (n == 0) {
        std::free(data_);
        data_ = nullptr;
        capacity_ = 0;
        return;
    }
    // realloc keeps the slots that fit and may move the array, so slot addresses taken earlier
    // become invalid. For a null data_ it acts like malloc.
    auto slots = static_cast<void **>(std::realloc(data_, n * sizeof(void *)));
    if (!slots) allocFailed();
    for (unsigned i = capacity_; i < n; i++) slots[i] = nullptr;
    data_ = slots;
    capacity_ = n;
}

void FlexibleArray::indexError()
{
    std::fputs("[INDEXRANGE] Index out of range in FlexibleArray\n", stderr);
    std::abort();
}

void FlexibleArray::allocFailed()
{
    std::fputs("[ALLOCFAILED] Memory allocation failed for FlexibleArray\n", stderr);
    std::abort();
}

}  // namespace pim
