#pragma once

#include "foundation/containers/hashtable.h"

namespace pim {

// A set of object pointers by identity. It never owns or destroys its elements.
class GenericIdentSet : public HashTable {
public:
    explicit GenericIdentSet(int initialSize = 2) : HashTable(initialSize) {}
    GenericIdentSet(const GenericIdentSet &other) = default;
    GenericIdentSet &operator=(const GenericIdentSet &other) = default;
    ~GenericIdentSet() override = default;

    std::uint32_t hash(const void *key) const override;
    const void *keyOf(const void *element) const override { return element; }
    bool equalKeys(const void *key1, const void *key2) const override { return key1 == key2; }
    void *copyElement(const void *element, int mode) const override { return const_cast<void *>(element); }
    void destroyElement(void *element, int mode) const override {}

    // False when the pointer was already in the set.
    bool insert(void *element) { return HashTable::insert(element, 0); }
    bool contains(const void *element) const { return elementAt(findSlot(element)) != nullptr; }
    // False when the pointer was not in the set.
    bool remove(const void *element);
    using HashTable::clear;
    void clear() { HashTable::clear(0); }
};

}  // namespace pim
