#pragma once

#include "foundation/containers/hashfunctions.h"
#include "foundation/containers/hashtable.h"

#include <cstdint>
#include <type_traits>

namespace pim {

// What the typed collections (Dictionary, ValueDict, ValueSet) share: elements of one type,
// found by a key of one type through a hash function given at construction and the key's
// operator==. An element is its own key (Key = Element) or holds it in its member `key`.
// Elements are copied by their copy constructor and destroyed by delete; a subclass may do more
// on destruction. The destructor destroys the elements here with mode 1, which no subclass
// extends, so the call not reaching a subclass does no harm.
//
// The typed lookups probe the slots themselves instead of through HashTable::findSlot: the same
// path and the same slots, without three virtual calls per probe.
template <class Key, class Element> class KeyedHashTable : public HashTable {
public:
    using HashFunction = std::uint32_t (*)(const Key &);

    explicit KeyedHashTable(HashFunction hashFunction, int initialSize = 2)
        : HashTable(initialSize), hashFunction_(hashFunction)
    {}
    KeyedHashTable(const KeyedHashTable &other) : HashTable(other), hashFunction_(other.hashFunction_)
    {
        copyElements(1);
    }
    KeyedHashTable &operator=(const KeyedHashTable &other)
    {
        if (this != &other) {
            HashTable::clear(1);
            HashTable::operator=(other);
            hashFunction_ = other.hashFunction_;
            copyElements(1);
        }
        return *this;
    }
    ~KeyedHashTable() override { destroyAll(1); }

    std::uint32_t hash(const void *key) const final { return hashOf(*static_cast<const Key *>(key)); }
    const void *keyOf(const void *element) const final { return &keyIn(*static_cast<const Element *>(element)); }
    bool equalKeys(const void *key1, const void *key2) const final
    {
        return *static_cast<const Key *>(key1) == *static_cast<const Key *>(key2);
    }
    std::uint32_t hashOfElement(const void *element) const final
    {
        return hashOf(keyIn(*static_cast<const Element *>(element)));
    }
    void *copyElement(const void *element, int mode) const override
    {
        return new Element(*static_cast<const Element *>(element));
    }
    void destroyElement(void *element, int mode) const override { delete static_cast<Element *>(element); }

    using HashTable::clear;
    void clear() { HashTable::clear(1); }

protected:
    static const Key &keyIn(const Element &element)
    {
        if constexpr (std::is_same_v<Key, Element>)
            return element;
        else
            return element.key;
    }

    // The identity hash of integer keys is computed here rather than called through the pointer.
    std::uint32_t hashOf(const Key &key) const
    {
        if constexpr (std::is_integral_v<Key>) {
            if (hashFunction_ == &hashInteger<Key>) return hashInteger(key);
        }
        return hashFunction_(key);
    }

    // The slot of the element with this key, or the empty slot where it belongs (findSlot).
    int slotOf(const Key &key) const
    {
        unsigned slot = hashIndex(hashOf(key));
        while (const void *element = elementAt(static_cast<int>(slot))) {
            if (keyIn(*static_cast<const Element *>(element)) == key) break;
            slot = slotBelow(slot);
        }
        return static_cast<int>(slot);
    }
    // The element with this key, null when there is none.
    Element *elementFor(const Key &key) const { return static_cast<Element *>(elementAt(slotOf(key))); }
    // False when the key is absent.
    bool removeKey(const Key &key, int destroyMode)
    {
        int slot = slotOf(key);
        if (!elementAt(slot)) return false;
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

}  // namespace pim
