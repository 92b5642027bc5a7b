#pragma once

#include "foundation/hashtable.h"

#include <cstdint>

namespace pim {

// What the typed collections (Dictionary, ValueDict, ValueSet) share: elements of one type,
// found by a key of one type through a hash function given at construction and the key's
// operator==. Elements are copied by their copy constructor and destroyed by delete; a subclass
// says where an element's key is and may do more on destruction. The destructor clears here
// with mode 1, which no subclass extends, so the call not reaching a subclass does no harm.
template <class Key, class Element> class KeyedHashTable : public HashTable {
public:
  using HashFunction = std::uint32_t (*)(const Key &);

  explicit KeyedHashTable(HashFunction hashFunction, int initialSize = 2)
      : HashTable(initialSize), hashFunction_(hashFunction) {}
  KeyedHashTable(const KeyedHashTable &other) : HashTable(other), hashFunction_(other.hashFunction_) {
    copyElements(1);
  }
  KeyedHashTable &operator=(const KeyedHashTable &other) {
    if (this != &other) {
      HashTable::clear(1);
      HashTable::operator=(other);
      hashFunction_ = other.hashFunction_;
      copyElements(1);
    }
    return *this;
  }
  ~KeyedHashTable() override { HashTable::clear(1); }

  std::uint32_t hash(const void *key) const override { return hashFunction_(*static_cast<const Key *>(key)); }
  bool equalKeys(const void *key1, const void *key2) const override {
    return *static_cast<const Key *>(key1) == *static_cast<const Key *>(key2);
  }
  void *copyElement(const void *element, int mode) const override {
    return new Element(*static_cast<const Element *>(element));
  }
  void destroyElement(void *element, int mode) const override { delete static_cast<Element *>(element); }

  using HashTable::clear;
  void clear() { HashTable::clear(1); }

protected:
  // The element with this key, null when there is none.
  Element *elementFor(const Key &key) const { return static_cast<Element *>(elementAt(findSlot(&key))); }
  // False when the key is absent.
  bool removeKey(const Key &key, int destroyMode) {
    int slot = findSlot(&key);
    if (!elementAt(slot))
      return false;
    removeAt(slot, destroyMode);
    return true;
  }

private:
  HashFunction hashFunction_;
};

// A HashTableIter that hands out the collection's element type.
template <class Element> class TypedHashTableIter : public HashTableIter {
public:
  explicit TypedHashTableIter(const HashTable &table) : HashTableIter(table) {}

  Element *first() { return static_cast<Element *>(HashTableIter::first()); }
  Element *next() { return static_cast<Element *>(HashTableIter::next()); }
  Element *current() const { return static_cast<Element *>(HashTableIter::current()); }
};

} // namespace pim
