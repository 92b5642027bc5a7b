/*
 * Implements an ordered list of pointers on top of the slot array that FlexibleArray manages. The
 * first count_ slots hold the elements and the others are spare; the adding methods call grow()
 * before they write, and the removing ones close the gap but keep the capacity. Bad positions end
 * the program through indexError().
 */
#include "foundation/containers/compactlist.h"

#include <cstring>

namespace pim {

namespace {

// Packs two growth policies into one number whose sign grow() reads: 3 becomes 6 slots per step,
// -1 becomes -2, meaning a factor of 2.
int storedGrowth(int requested)
{
    if (requested > 0) return 2 * requested;
    if (requested < 0) return requested - 1;
    return 0;
}

}  // namespace

CompactList::CompactList(int initialSize, int growth) : FlexibleArray(initialSize), growth_(storedGrowth(growth)) {}

void CompactList::reset(int capacity)
{
    resize(static_cast<unsigned>(capacity));
    count_ = 0;
}

int CompactList::grow(unsigned minimum)
{
    // A fixed-size list that would have to grow ends the program here.
    if (growth_ == 0 && minimum > capacity_) allocFailed();
    // Multiplying a capacity of 0 would get nowhere, so growth starts from 2; a request for 5
    // slots then goes 2, 4, 8 when doubling.
    if (capacity_ == 0) resize(minimumCapacity);
    while (capacity_ < minimum && data_) resize(growth_ > 0 ? capacity_ + growth_ : capacity_ * -growth_);
    return data_ != nullptr;
}

void **CompactList::append(void *p)
{
    if (static_cast<unsigned>(count_) == capacity_ && !grow(capacity_ + 1)) return nullptr;
    void **slot = &data_[count_++];
    *slot = p;
    // The address holds only until the array is next resized, since that may move it.
    return slot;
}

void CompactList::appendAll(const CompactList &other)
{
    insertAllAt(count_, other);
}

void CompactList::insertAt(int index, void *p)
{
    if (index < 0 || index > count_) indexError();
    if (index == count_) {
        append(p);
        return;
    }
    if (static_cast<unsigned>(count_) == capacity_ && !grow(capacity_ + 1)) return;
    std::memmove(&data_[index + 1], &data_[index], (count_ - index) * sizeof(void *));
    data_[index] = p;
    count_++;
}

void CompactList::insertAllAt(int index, const CompactList &other)
{
    if (index < 0 || index > count_) indexError();
    // Taken before count_ changes, because other may be this list.
    const int added = other.count_;
    if (added == 0 || !grow(static_cast<unsigned>(count_ + added))) return;
    const int tail = count_ - index;
    // Move the tail out of the way first: when other is this list, its head (before index) stays
    // in place and its tail now sits right behind the gap, so both halves can be copied from there
    // without overlapping the gap.
    std::memmove(&data_[index + added], &data_[index], tail * sizeof(void *));
    // Inserting [a b c] into itself at 1 first moves b c to slots 4 and 5. Then a goes to slot 1
    // and b c to slots 2 and 3, giving a a b c b c.
    if (&other == this) {
        std::memcpy(&data_[index], &data_[0], index * sizeof(void *));
        std::memcpy(&data_[2 * index], &data_[index + added], tail * sizeof(void *));
    } else {
        std::memcpy(&data_[index], other.data_, added * sizeof(void *));
    }
    count_ += added;
}

void CompactList::removeLast()
{
    if (count_ == 0) indexError();
    count_--;
}

void CompactList::removeAt(int index)
{
    removeRange(index, index);
}

void CompactList::removeRange(int from, int to)
{
    checkRange(from, to);
    // Both ends are included: removing 1 to 2 from five elements drops two and moves the last two
    // down.
    const int removed = to - from + 1;
    std::memmove(&data_[from], &data_[to + 1], (count_ - to - 1) * sizeof(void *));
    count_ -= removed;
}

void CompactList::remove(const void *p)
{
    int i = indexOf(p);
    if (i >= 0) removeAt(i);
}

int CompactList::indexOf(const void *p) const
{
    for (int i = 0; i < count_; i++)
        if (data_[i] == p) return i;
    return -1;
}

}  // namespace pim
