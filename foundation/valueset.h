/*
 * Stores separately allocated values in a HashTable, with each element serving as its own key. The
 * overrides cast the base's untyped pointers to T, and the caller's hash function works together
 * with T's operator==. Values that compare equal must therefore hash alike, or findSlot could miss
 * one already stored. Insert, find and remove all begin with that search and take a null element
 * as "not present".
 */
#pragma once

#include "foundation/hashtable.h"

#include <cstdint>

namespace pim {

// A hash set of values. It owns a copy of every element.
template <class T> class ValueSet : public HashTable {
public:
  using HashFunction = std::uint32_t (*)(const T &);

  explicit ValueSet(HashFunction hashFunction, int initialSize = 2)
      : HashTable(initialSize), hashFunction_(hashFunction) {}
  ValueSet(const ValueSet &other) : HashTable(other), hashFunction_(other.hashFunction_) { copyElements(1); }
  ValueSet &operator=(const ValueSet &other) {
    if (this != &other) {
      // The old elements go while the old table is still in place; the copies are made last, once
      // the table and hash function of the other set have been taken over.
      HashTable::clear(1);
      HashTable::operator=(other);
      hashFunction_ = other.hashFunction_;
      copyElements(1);
    }
    return *this;
  }
  // Clearing can't be left to the base destructor, since destroyElement no longer resolves to this
  // class there.
  ~ValueSet() override { HashTable::clear(1); }

  std::uint32_t hash(const void *key) const override { return hashFunction_(*static_cast<const T *>(key)); }
  const void *keyOf(const void *element) const override { return element; }
  bool equalKeys(const void *key1, const void *key2) const override {
    return *static_cast<const T *>(key1) == *static_cast<const T *>(key2);
  }
  void *copyElement(const void *element, int mode) const override { return new T(*static_cast<const T *>(element)); }
  void destroyElement(void *element, int mode) const override { delete static_cast<T *>(element); }

  // Stores a copy unless an equal element is present; false when it was.
  bool insert(const T &element) {
    int slot = findSlot(&element);
    if (elementAt(slot))
      return false;
    // The copy is made only after the search, so a duplicate allocates nothing and the element
    // stored first stays.
    insertAt(slot, new T(element));
    return true;
  }
  // The result is const because changing a stored element could alter its hash and make it
  // unfindable.
  const T *find(const T &element) const { return static_cast<const T *>(elementAt(findSlot(&element))); }
  bool contains(const T &element) const { return find(element) != nullptr; }
  // False when no equal element was present.
  bool remove(const T &element) {
    int slot = findSlot(&element);
    if (!elementAt(slot))
      return false;
    // The argument may be a reference to the stored element itself, so it must not be read after
    // this call.
    removeAt(slot, 1);
    return true;
  }
  using HashTable::clear;
  void clear() { HashTable::clear(1); }

private:
  HashFunction hashFunction_;
};

template <class T> class ValueSetIter : public HashTableIter {
public:
  explicit ValueSetIter(const ValueSet<T> &set) : HashTableIter(set) {}

  const T *first() { return static_cast<const T *>(HashTableIter::first()); }
  const T *next() { return static_cast<const T *>(HashTableIter::next()); }
  const T *current() const { return static_cast<const T *>(HashTableIter::current()); }
};

} // namespace pim
