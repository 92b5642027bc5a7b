#pragma once

#include "foundation/hashtable.h"

#include <cstdint>

namespace pim {

// A dictionary entry: the key by value, then the value by pointer. The key comes first so that
// the entry's address is also its key's.
template <class K, class V> struct Assoc {
  K key;
  V *value;
};

// A hash dictionary from key values to value objects. It owns its entries; it deletes the values
// only when cleared or removed from with destroy mode 2.
template <class K, class V> class Dictionary : public HashTable {
public:
  using HashFunction = std::uint32_t (*)(const K &);
  using Entry = Assoc<K, V>;

  explicit Dictionary(HashFunction hashFunction, int initialSize = 2)
      : HashTable(initialSize), hashFunction_(hashFunction) {}
  Dictionary(const Dictionary &other) : HashTable(other), hashFunction_(other.hashFunction_) {
    copyElements(1);
  }
  Dictionary &operator=(const Dictionary &other) {
    if (this != &other) {
      HashTable::clear(1);
      HashTable::operator=(other);
      hashFunction_ = other.hashFunction_;
      copyElements(1);
    }
    return *this;
  }
  ~Dictionary() override { HashTable::clear(1); }

  std::uint32_t hash(const void *key) const override { return hashFunction_(*static_cast<const K *>(key)); }
  const void *keyOf(const void *element) const override { return &static_cast<const Entry *>(element)->key; }
  bool equalKeys(const void *key1, const void *key2) const override {
    return *static_cast<const K *>(key1) == *static_cast<const K *>(key2);
  }
  void *copyElement(const void *element, int mode) const override {
    auto entry = static_cast<const Entry *>(element);
    return new Entry{entry->key, entry->value};
  }
  void destroyElement(void *element, int mode) const override {
    auto entry = static_cast<Entry *>(element);
    if (mode > 1)
      delete entry->value;
    delete entry;
  }

  // A present key keeps its entry and gets the new value; the old value object is left alive.
  void set(const K &key, V *value) {
    int slot = findSlot(&key);
    if (auto entry = static_cast<Entry *>(elementAt(slot)))
      entry->value = value;
    else
      insertAt(slot, new Entry{key, value});
  }
  Entry *findAssoc(const K &key) const { return static_cast<Entry *>(elementAt(findSlot(&key))); }
  V *find(const K &key) const {
    Entry *entry = findAssoc(key);
    return entry ? entry->value : nullptr;
  }
  bool contains(const K &key) const { return findAssoc(key) != nullptr; }
  // False when the key is absent.
  bool remove(const K &key, int destroyMode = 1) {
    int slot = findSlot(&key);
    if (!elementAt(slot))
      return false;
    removeAt(slot, destroyMode);
    return true;
  }
  using HashTable::clear;
  void clear() { HashTable::clear(1); }

private:
  HashFunction hashFunction_;
};

template <class K, class V> class DictIter : public HashTableIter {
public:
  using Entry = Assoc<K, V>;

  explicit DictIter(const Dictionary<K, V> &dictionary) : HashTableIter(dictionary) {}

  Entry *first() { return static_cast<Entry *>(HashTableIter::first()); }
  Entry *next() { return static_cast<Entry *>(HashTableIter::next()); }
  Entry *current() const { return static_cast<Entry *>(HashTableIter::current()); }
};

} // namespace pim
