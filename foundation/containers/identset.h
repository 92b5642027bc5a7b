/*
 * Puts element types on an untyped pointer set and its iterator: each call forwards to the base,
 * and what comes out is cast back to T.
 */
#pragma once

#include "foundation/containers/genericidentset.h"

#include <type_traits>

namespace pim {

// The typed face of GenericIdentSet: a set of T pointers by identity, not owning them.
template <class T> class IdentSet : public GenericIdentSet {
public:
    explicit IdentSet(int initialSize = 2) : GenericIdentSet(initialSize) {}

    bool insert(T *element) { return GenericIdentSet::insert(untyped(element)); }
    bool contains(const T *element) const { return GenericIdentSet::contains(element); }
    bool remove(const T *element) { return GenericIdentSet::remove(element); }

private:
    // The base takes plain void pointers, so a const T loses its const here; the iterator's casts
    // to T * put it back before a caller sees the element.
    static void *untyped(T *p) { return const_cast<std::remove_const_t<T> *>(p); }
};

template <class T> class IdentSetIter : public HashTableIter {
public:
    explicit IdentSetIter(const IdentSet<T> &set) : HashTableIter(set) {}

    T *first() { return static_cast<T *>(HashTableIter::first()); }
    T *next() { return static_cast<T *>(HashTableIter::next()); }
    T *current() const { return static_cast<T *>(HashTableIter::current()); }
};

}  // namespace pim
