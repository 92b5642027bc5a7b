/*
 * Puts a typed face on HashTable, which handles elements and keys as untyped pointers. The virtual
 * overrides cast those pointers back to K and Entry for hashing, comparing, copying and deleting.
 * Lookups, set and remove start with findSlot, and a null element in the slot found means that the
 * key is absent. Entries are created with new in set and copyElement and deleted in
 * destroyElement.
 */
#pragma once

#include "foundation/hashtable.h"

#include <cstdint>

namespace pim {

// A value dictionary entry: key and value, both held by value, the key first.
template <class K, class V> struct ValueAssoc {
  K key;
  V value;
};

// A hash dictionary from key values to values. It owns its entries.
template <class K, class V> class ValueDict : public HashTable {
public:
  using HashFunction = std::uint32_t (*)(const K &);
  using Entry = ValueAssoc<K, V>;

  explicit ValueDict(HashFunction hashFunction, int initialSize = 2)
      : HashTable(initialSize), hashFunction_(hashFunction) {}
  // copyElements must run in the body: by then hashFunction_ is set and virtual calls reach this
  // class's copyElement.
  ValueDict(const ValueDict &other) : HashTable(other), hashFunction_(other.hashFunction_) {
    copyElements(1);
  }
  ValueDict &operator=(const ValueDict &other) {
    // Without this test, self-assignment would clear the very entries it is about to copy.
    if (this != &other) {
      HashTable::clear(1);
      HashTable::operator=(other);
      hashFunction_ = other.hashFunction_;
      copyElements(1);
    }
    return *this;
  }
  // The entries must go here and not in the base destructor, where virtual calls no longer reach
  // this class's destroyElement.
  ~ValueDict() override { HashTable::clear(1); }

  std::uint32_t hash(const void *key) const override { return hashFunction_(*static_cast<const K *>(key)); }
  const void *keyOf(const void *element) const override { return &static_cast<const Entry *>(element)->key; }
  bool equalKeys(const void *key1, const void *key2) const override {
    return *static_cast<const K *>(key1) == *static_cast<const K *>(key2);
  }
  // The mode is ignored: a copy is a new Entry made by the copy constructors of K and V.
  void *copyElement(const void *element, int mode) const override {
    return new Entry(*static_cast<const Entry *>(element));
  }
  void destroyElement(void *element, int mode) const override { delete static_cast<Entry *>(element); }

  void set(const K &key, const V &value) {
    // One search serves both outcomes. An existing entry keeps its key and its address, so a
    // pointer from find then shows the new value.
    int slot = findSlot(&key);
    if (auto entry = static_cast<Entry *>(elementAt(slot)))
      entry->value = value;
    else
      insertAt(slot, new Entry{key, value});
  }
  Entry *findAssoc(const K &key) const { return static_cast<Entry *>(elementAt(findSlot(&key))); }
  // The stored value, or null when the key is absent.
  V *find(const K &key) const {
    Entry *entry = findAssoc(key);
    return entry ? &entry->value : nullptr;
  }
  bool contains(const K &key) const { return findAssoc(key) != nullptr; }
  // False when the key is absent.
  bool remove(const K &key) {
    int slot = findSlot(&key);
    if (!elementAt(slot))
      return false;
    removeAt(slot, 1);
    return true;
  }
  using HashTable::clear;
  void clear() { HashTable::clear(1); }

private:
  HashFunction hashFunction_;
};

// Entries come out changeable, but only the value may be altered: the key's hash and equality
// determine where the entry is found.
template <class K, class V> class ValueDictIter : public HashTableIter {
public:
  using Entry = ValueAssoc<K, V>;

  explicit ValueDictIter(const ValueDict<K, V> &dictionary) : HashTableIter(dictionary) {}

  Entry *first() { return static_cast<Entry *>(HashTableIter::first()); }
  Entry *next() { return static_cast<Entry *>(HashTableIter::next()); }
  Entry *current() const { return static_cast<Entry *>(HashTableIter::current()); }
};

} // namespace pim
