#pragma once

#include "foundation/containers/slotarray.h"

#include <cstdint>

namespace pim {

// Open-addressing hash table of element pointers under every keyed collection. The slot count is
// a power of two, the table is kept at most half full, keys are spread by Fibonacci hashing and
// collisions probe downward. What an element's key is, how keys hash and compare, and how
// elements are copied and destroyed are supplied by each subclass; a subclass destructor clears
// the table with its own destroy mode, because virtual calls no longer reach it from here.
class HashTable {
public:
    explicit HashTable(int initialSize);
    // Copies the element pointers only; the subclass then calls copyElements(1).
    HashTable(const HashTable &other);
    HashTable &operator=(const HashTable &other);
    virtual ~HashTable();

    virtual std::uint32_t hash(const void *key) const = 0;
    virtual const void *keyOf(const void *element) const = 0;
    virtual bool equalKeys(const void *key1, const void *key2) const = 0;
    virtual void *copyElement(const void *element, int mode) const = 0;
    virtual void destroyElement(void *element, int mode) const = 0;
    // hash(keyOf(element)), which resizing and removal need of every element they move; a
    // subclass that knows its types answers it in one call.
    virtual std::uint32_t hashOfElement(const void *element) const { return hash(keyOf(element)); }

    int count() const { return count_; }
    unsigned slotCount() const { return mask_ + 1; }
    // The element in a slot, null when the slot is empty.
    void *elementAt(int slot) const { return slots_[slot]; }
    // The slot below `slot` on a probe path.
    unsigned slotBelow(unsigned slot) const { return (slot - 1) & mask_; }

    unsigned hashIndex(std::uint32_t h) const { return ((h * 0x9E3779B9u) >> (32 - bits_)) & mask_; }
    // The slot of the element with this key, or the empty slot where it belongs.
    int findSlot(const void *key) const;

    // slot must come from findSlot and be empty.
    void insertAt(int slot, void *element)
    {
        slots_[slot] = element;
        if (static_cast<unsigned>(++count_) > (mask_ + 1) / 2) resize(mask_ + 1);
    }
    // Nothing when an element with the same key is present; a non-zero copyMode stores
    // copyElement(element, copyMode) instead of the element. True when something was stored.
    bool insert(void *element, int copyMode);
    void insertAll(const HashTable &other, int copyMode);
    void resize(unsigned n);
    // destroyMode > 0 destroys the element first.
    void removeAt(int slot, int destroyMode);
    void removeAll(const HashTable &other, int destroyMode);
    // Shrinks back to 4 slots.
    void clear(int destroyMode);
    void copyElements(int mode);

protected:
    // Destroys every element (destroyMode > 0) and empties the table, keeping its slot array:
    // what a destructor needs, without clear's new array of 4 slots.
    void destroyAll(int destroyMode);
    // Computes bits and mask for n elements; the caller provides the array.
    unsigned setSize(unsigned n);

private:
    friend class HashTableIter;

    void allocateSlots();

    int count_ = 0;
    int bits_ = 0;
    unsigned mask_ = 0;
    SlotArray slots_;
};

// The same table, or equal counts and every key of b present in a.
bool operator==(const HashTable &a, const HashTable &b);

// Walks the occupied slots in slot order, which is not insertion order and changes when the
// table is resized.
class HashTableIter {
public:
    explicit HashTableIter(const HashTable &table) : table_(&table) { first(); }

    void *first();
    void *next();
    void *current() const { return position_ < 0 ? nullptr : table_->slots_[position_]; }

private:
    void *advanceFrom(int slot);

    const HashTable *table_;
    int position_ = -1;
};

}  // namespace pim
