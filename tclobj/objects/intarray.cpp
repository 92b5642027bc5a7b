/*
 * Allocates and copies int blocks whose slot 0 holds the element count, so a block is count + 1
 * ints long and a copy can size itself from its source.
 */
#include "tclobj/objects/intarray.h"

#include <algorithm>

namespace pim {

namespace {

std::unique_ptr<int[]> copyBlock(const int *block)
{
    auto copy = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(block[0]) + 1);
    std::copy(block, block + block[0] + 1, copy.get());
    return copy;
}

}  // namespace

IntArray::IntArray(int count)
    : data_(std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(count < 0 ? 0 : count) + 1))
{
    data_[0] = count < 0 ? 0 : count;
}

IntArray::IntArray(const IntArray &other) : data_(copyBlock(other.data_.get())) {}

IntArray &IntArray::operator=(const IntArray &other)
{
    if (this == &other) return *this;
    // Equal counts reuse the block, so pointers from data() stay valid; otherwise the block is
    // replaced.
    if (count() == other.count())
        std::copy(other.data_.get() + 1, other.data_.get() + other.count() + 1, data_.get() + 1);
    else
        data_ = copyBlock(other.data_.get());
    return *this;
}

IntArray::~IntArray() = default;

}  // namespace pim
