#pragma once

#include "foundation/containers/flexiblearray.h"

namespace pim {

// The growable array list of untyped pointers behind every VtList. It never owns its elements.
class CompactList : public FlexibleArray {
public:
    // The capacity an empty list gets on its first growth.
    static constexpr unsigned minimumCapacity = 2;

    // growth > 0 adds 2 * growth slots at a time, growth < 0 multiplies the capacity by
    // 1 - growth (so the usual -1 doubles it), 0 makes the list fixed-size.
    explicit CompactList(int initialSize = 0, int growth = -1);
    CompactList(const CompactList &other) = default;
    CompactList &operator=(const CompactList &other) = default;
    ~CompactList() = default;

    int count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    void *at(int index) const
    {
        if (index < 0 || index >= count_) indexError();
        return data_[index];
    }
    void *operator[](int index) const { return at(index); }
    void *first() const { return at(0); }
    void *last() const { return at(count_ - 1); }

    void clear() { count_ = 0; }
    void reset(int capacity);
    // 1 when the array exists afterwards, else 0.
    int grow(unsigned minimum);

    // The address of the new element's slot, or null when the list could not grow.
    void **append(void *p);
    void appendAll(const CompactList &other);
    void insertAt(int index, void *p);
    // Also correct when other is this list: it then holds its old elements twice.
    void insertAllAt(int index, const CompactList &other);

    void removeLast();
    void removeAt(int index);
    void removeRange(int from, int to);
    // Only the first occurrence; nothing when absent.
    void remove(const void *p);
    // The position of the first occurrence; -1 when absent.
    int indexOf(const void *p) const;

protected:
    void checkRange(int from, int to) const
    {
        if (from < 0 || to < from || to >= count_) indexError();
    }
    void **slotArray() const { return data_; }

private:
    int count_ = 0;
    int growth_;
};

}  // namespace pim
