#pragma once

#include "foundation/containers/keyedhashtable.h"

namespace pim {

// A value dictionary entry: key and value, both held by value, the key first.
template <class K, class V> struct ValueAssoc {
    K key;
    V value;
};

// A hash dictionary from key values to values. It owns its entries.
template <class K, class V> class ValueDict : public KeyedHashTable<K, ValueAssoc<K, V>> {
    using Base = KeyedHashTable<K, ValueAssoc<K, V>>;

public:
    using Entry = ValueAssoc<K, V>;
    using Base::Base;

    void set(const K &key, const V &value)
    {
        int slot = this->slotOf(key);
        if (auto entry = static_cast<Entry *>(this->elementAt(slot)))
            entry->value = value;
        else
            this->insertAt(slot, new Entry{key, value});
    }
    Entry *findAssoc(const K &key) const { return this->elementFor(key); }
    // The stored value, or null when the key is absent.
    V *find(const K &key) const
    {
        Entry *entry = findAssoc(key);
        return entry ? &entry->value : nullptr;
    }
    bool contains(const K &key) const { return findAssoc(key) != nullptr; }
    // False when the key is absent.
    bool remove(const K &key) { return this->removeKey(key, 1); }
};

template <class K, class V> class ValueDictIter : public TypedHashTableIter<ValueAssoc<K, V>> {
public:
    using Entry = ValueAssoc<K, V>;

    explicit ValueDictIter(const ValueDict<K, V> &dictionary) : TypedHashTableIter<Entry>(dictionary) {}
};

}  // namespace pim
