#pragma once

#include "foundation/containers/compactlist.h"

#include <cstdlib>
#include <type_traits>

namespace pim {

// The typed face of CompactList: a list of T pointers. Copying, clearing and destroying the list
// never delete the elements; only the explicit delete operations do, through T's (possibly
// virtual) destructor.
template <class T> class VtList : public CompactList {
public:
    using Compare = int (*)(T **, T **);

    explicit VtList(int initialSize = 0, int growth = -1) : CompactList(initialSize, growth) {}

    T *at(int index) const { return static_cast<T *>(CompactList::at(index)); }
    T *operator[](int index) const { return at(index); }
    T *first() const { return at(0); }
    T *last() const { return at(count() - 1); }

    // Read-only iteration in list order, for range-based for.
    class Iterator {
    public:
        explicit Iterator(void *const *slot) : slot_(slot) {}
        T *operator*() const { return static_cast<T *>(*slot_); }
        Iterator &operator++()
        {
            ++slot_;
            return *this;
        }
        bool operator==(const Iterator &other) const = default;

    private:
        void *const *slot_;
    };
    Iterator begin() const { return Iterator(slotArray()); }
    Iterator end() const { return Iterator(slotArray() + count()); }

    void **append(T *p) { return CompactList::append(untyped(p)); }
    void appendAll(const VtList &other) { CompactList::appendAll(other); }
    void insertAt(int index, T *p) { CompactList::insertAt(index, untyped(p)); }
    void insertAllAt(int index, const VtList &other) { CompactList::insertAllAt(index, other); }
    void remove(const T *p) { CompactList::remove(p); }

    // qsort has no context argument, so the comparison waits in a static while the sort runs;
    // sorting is therefore not re-entrant for one element type.
    void sort(Compare compare)
    {
        if (count() < 2) return;
        sortCompare_ = compare;
        std::qsort(slotArray(), static_cast<size_t>(count()), sizeof(void *), compareSlots);
        sortCompare_ = nullptr;
    }

    void deleteAll()
    {
        if (!isEmpty()) deleteRange(0, count() - 1);
    }

    // The range leaves the list before any element is deleted, so a destructor that looks for its
    // object in the list no longer finds it.
    void deleteRange(int from, int to)
    {
        checkRange(from, to);
        VtList removed(to - from + 1, 0);
        for (int i = from; i <= to; i++) removed.append(at(i));
        removeRange(from, to);
        for (T *element : removed) delete element;
    }

    void removeAndDelete(T *p)
    {
        remove(p);
        delete p;
    }

    void deleteAt(int index)
    {
        if (index < 0 || index >= count()) return;
        T *element = at(index);
        removeAt(index);
        delete element;
    }

    void deleteLast()
    {
        if (isEmpty()) return;
        T *element = last();
        removeLast();
        delete element;
    }

private:
    static void *untyped(T *p) { return const_cast<std::remove_const_t<T> *>(p); }

    static int compareSlots(const void *a, const void *b)
    {
        T *left = static_cast<T *>(*static_cast<void *const *>(a));
        T *right = static_cast<T *>(*static_cast<void *const *>(b));
        return sortCompare_(&left, &right);
    }

    static inline Compare sortCompare_ = nullptr;
};

}  // namespace pim
