#pragma once

#include <cstddef>
#include <deque>
#include <iterator>

namespace pim {

// An ordered list of T pointers in which every element knows its own position: the list keeps
// it in a member of the element (the slot), so indexOf and removing a known element need no
// search. Adding or removing moves only the shorter side of the list (the elements before or
// after the place), so appending, and removing the first or the last element, cost O(1); a list
// filled one element at a time, or emptied from either end, costs O(n) in all.
//
// The slot holds base + index, and only the list writes it: moving the front half shifts the
// base instead of the elements behind the place. An element belongs to at most one list that
// uses a given slot at a time. The list never owns its elements.
//
//     class Row { long position_; ... };
//     IndexedList<Row, &Row::position_> rows;
//     rows.append(row);
//     int at = rows.indexOf(row);   // O(1); -1 when the row is in no list of this slot
template <class T, long T::*slot> class IndexedList {
public:
    using Items = std::deque<T *>;
    using Iterator = typename Items::const_iterator;

    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    // index must lie in [0, count()).
    T *at(int index) const { return items_[std::size_t(index)]; }
    T *operator[](int index) const { return at(index); }
    T *first() const { return items_.front(); }
    T *last() const { return items_.back(); }
    Iterator begin() const { return items_.begin(); }
    Iterator end() const { return items_.end(); }

    // The element's position; -1 when it is not in this list. The element must be alive.
    int indexOf(const T *item) const
    {
        long index = item->*slot - base_;
        return index >= 0 && index < long(items_.size()) && items_[std::size_t(index)] == item ? int(index) : -1;
    }
    bool contains(const T *item) const { return indexOf(item) >= 0; }

    void append(T *item) { insertAt(count(), item); }

    // index in [0, count()]: the element goes before the one at index, or last.
    void insertAt(int index, T *item)
    {
        if (index < count() / 2) {
            // The elements before the place keep their positions while the base moves down.
            --base_;
            items_.insert(items_.begin() + index, item);
            for (int before = 0; before < index; ++before) items_[std::size_t(before)]->*slot -= 1;
        } else {
            items_.insert(items_.begin() + index, item);
            for (int after = index + 1; after < count(); ++after) items_[std::size_t(after)]->*slot += 1;
        }
        item->*slot = base_ + index;
    }

    // index must lie in [0, count()).
    void removeAt(int index)
    {
        if (index < count() / 2) {
            for (int before = 0; before < index; ++before) items_[std::size_t(before)]->*slot += 1;
            ++base_;
        } else {
            for (int after = index + 1; after < count(); ++after) items_[std::size_t(after)]->*slot -= 1;
        }
        items_.erase(items_.begin() + index);
    }

    // Nothing when the element is not in this list.
    void remove(const T *item)
    {
        int index = indexOf(item);
        if (index >= 0) removeAt(index);
    }

    void clear()
    {
        items_.clear();
        base_ = 0;
    }

    // The list becomes the elements of the range, in its order.
    template <class Range> void assign(const Range &range)
    {
        clear();
        for (T *item : range) {
            item->*slot = long(items_.size());
            items_.push_back(item);
        }
    }

private:
    Items items_;
    long base_ = 0;
};

}  // namespace pim
