#pragma once

#include "foundation/containers/keyedhashtable.h"

namespace pim {

// A dictionary entry: the key by value, then the value by pointer. The key comes first so that
// the entry's address is also its key's.
template <class K, class V> struct Assoc {
    K key;
    V *value;
};

// A hash dictionary from key values to value objects. It owns its entries; it deletes the values
// only when cleared or removed from with destroy mode 2.
template <class K, class V> class Dictionary : public KeyedHashTable<K, Assoc<K, V>> {
    using Base = KeyedHashTable<K, Assoc<K, V>>;

public:
    using Entry = Assoc<K, V>;
    using Base::Base;

    void destroyElement(void *element, int mode) const override
    {
        auto entry = static_cast<Entry *>(element);
        if (mode > 1) delete entry->value;
        delete entry;
    }

    // A present key keeps its entry and gets the new value; the old value object is left alive.
    void set(const K &key, V *value)
    {
        int slot = this->slotOf(key);
        if (auto entry = static_cast<Entry *>(this->elementAt(slot)))
            entry->value = value;
        else
            this->insertAt(slot, new Entry{key, value});
    }
    Entry *findAssoc(const K &key) const { return this->elementFor(key); }
    V *find(const K &key) const
    {
        Entry *entry = findAssoc(key);
        return entry ? entry->value : nullptr;
    }
    bool contains(const K &key) const { return findAssoc(key) != nullptr; }
    // False when the key is absent.
    bool remove(const K &key, int destroyMode = 1) { return this->removeKey(key, destroyMode); }
};

template <class K, class V> class DictIter : public TypedHashTableIter<Assoc<K, V>> {
public:
    using Entry = Assoc<K, V>;

    explicit DictIter(const Dictionary<K, V> &dictionary) : TypedHashTableIter<Entry>(dictionary) {}
};

}  // namespace pim
