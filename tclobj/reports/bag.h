#pragma once

// A hash table from keys to lists of items: the items that share a key, in the order they were
// added. The bag owns its entries and their lists, never the items.

#include "foundation/containers/hashtable.h"
#include "foundation/containers/slist.h"

#include <cstdint>

namespace pim {

template <class K, class T> struct BagAssoc {
    K key;
    SList<T> items;
};

template <class K, class T> class Bag : public HashTable {
public:
    using Assoc = BagAssoc<K, T>;
    using HashFunction = std::uint32_t (*)(const K &);

    explicit Bag(HashFunction hashFunction, int initialSize = 2) : HashTable(initialSize), hashFunction_(hashFunction)
    {}
    Bag(const Bag &other) : HashTable(other), hashFunction_(other.hashFunction_) { copyElements(1); }
    Bag &operator=(const Bag &) = delete;
    ~Bag() override { HashTable::clear(1); }

    std::uint32_t hash(const void *key) const override { return hashFunction_(*static_cast<const K *>(key)); }
    const void *keyOf(const void *element) const override { return &static_cast<const Assoc *>(element)->key; }
    bool equalKeys(const void *key1, const void *key2) const override
    {
        return *static_cast<const K *>(key1) == *static_cast<const K *>(key2);
    }
    void *copyElement(const void *element, int) const override
    {
        return new Assoc(*static_cast<const Assoc *>(element));
    }
    void destroyElement(void *element, int) const override { delete static_cast<Assoc *>(element); }

    // Appends the item to its key's list, making the entry when there is none.
    void add(const K &key, T *item)
    {
        int slot = findSlot(&key);
        auto *assoc = static_cast<Assoc *>(elementAt(slot));
        if (!assoc) {
            assoc = new Assoc{key, {}};
            insertAt(slot, assoc);
        }
        assoc->items.append(item);
    }
    // -1 when the key has no entry, 1 when items remain under it, 0 when its entry was dropped.
    int remove(const K &key, const T *item)
    {
        int slot = findSlot(&key);
        auto *assoc = static_cast<Assoc *>(elementAt(slot));
        if (!assoc) return -1;
        assoc->items.remove(item);
        if (!assoc->items.isEmpty()) return 1;
        removeAt(slot, 1);
        return 0;
    }
    const Assoc *find(const K &key) const { return static_cast<const Assoc *>(elementAt(findSlot(&key))); }

private:
    HashFunction hashFunction_;
};

}  // namespace pim
