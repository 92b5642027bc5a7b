#pragma once

#include "foundation/containers/keyedhashtable.h"

namespace pim {

// A hash set of values. It owns a copy of every element.
template <class T> class ValueSet : public KeyedHashTable<T, T> {
public:
    using KeyedHashTable<T, T>::KeyedHashTable;

    // Stores a copy unless an equal element is present; false when it was.
    bool insert(const T &element)
    {
        int slot = this->slotOf(element);
        if (this->elementAt(slot)) return false;
        this->insertAt(slot, new T(element));
        return true;
    }
    const T *find(const T &element) const { return this->elementFor(element); }
    bool contains(const T &element) const { return find(element) != nullptr; }
    // False when no equal element was present.
    bool remove(const T &element) { return this->removeKey(element, 1); }
};

template <class T> class ValueSetIter : public TypedHashTableIter<const T> {
public:
    explicit ValueSetIter(const ValueSet<T> &set) : TypedHashTableIter<const T>(set) {}
};

}  // namespace pim
