/*
 * Implements the open-addressing table beneath the keyed collections, leaving hashing, key
 * comparison, copying and destruction to virtual methods. Lookups, insertions and removals by key
 * go through findSlot(), whose result is either the match or the empty slot for that key. Growing
 * and removing move elements, so a slot number is good only until the next change. Because at
 * least half the slots stay empty, each probe run ends.
 */
#include "foundation/containers/hashtable.h"

#include <algorithm>
#include <bit>

namespace pim {

HashTable::HashTable(int initialSize)
{
    // The array is sized from the mask, so setSize() has to come first.
    setSize(static_cast<unsigned>(initialSize));
    allocateSlots();
}

HashTable::HashTable(const HashTable &other)
    : count_(other.count_), bits_(other.bits_), mask_(other.mask_), slots_(other.mask_ + 1)
{
    std::copy_n(other.slots_.get(), mask_ + 1, slots_.get());
}

HashTable &HashTable::operator=(const HashTable &other)
{
    if (this != &other) {
        // Only pointers are replaced: the elements held before are not destroyed here, and those
        // taken over are shared until copyElements() runs.
        SlotArray copy(other.mask_ + 1);
        std::copy_n(other.slots_.get(), other.mask_ + 1, copy.get());
        slots_ = std::move(copy);
        count_ = other.count_;
        bits_ = other.bits_;
        mask_ = other.mask_;
    }
    return *this;
}

HashTable::~HashTable() = default;

// Yields at least twice n slots: 4 gives 3 bits and 8 slots, 5 gives 4 bits and 16 slots.
unsigned HashTable::setSize(unsigned n)
{
    if (n == 0) n = 2;
    // (n & (n - 1)) tests for a power of two without the library call that std::has_single_bit
    // becomes on a baseline x86-64 target.
    bits_ = std::bit_width(n) + ((n & (n - 1)) == 0 ? 0 : 1);
    mask_ = (1u << bits_) - 1;
    return mask_ + 1;
}

void HashTable::allocateSlots()
{
    slots_ = SlotArray(mask_ + 1);
}

int HashTable::findSlot(const void *key) const
{
    unsigned slot = hashIndex(hash(key));
    while (const void *element = slots_[slot]) {
        if (equalKeys(keyOf(element), key)) break;
        // The mask wraps the walk from slot 0 to the highest slot.
        slot = (slot - 1) & mask_;
    }
    return static_cast<int>(slot);
}

bool HashTable::insert(void *element, int copyMode)
{
    int slot = findSlot(keyOf(element));
    if (slots_[slot]) return false;
    // The slot was found with the original's key, so a copy must have an equal key. A refused
    // element is not copied.
    insertAt(slot, copyMode ? copyElement(element, copyMode) : element);
    return true;
}

void HashTable::insertAll(const HashTable &other, int copyMode)
{
    if (&other == this) return;
    for (unsigned slot = 0; slot <= other.mask_; slot++) {
        if (void *element = other.slots_[slot]) insert(element, copyMode);
    }
}

// Here n counts elements, not slots. When a third element enters a table of 4 slots, insertAt()
// calls resize(4), which makes 8. A request that does not exceed the current count is ignored.
void HashTable::resize(unsigned n)
{
    if (n <= static_cast<unsigned>(count_)) return;
    const unsigned oldMask = mask_;
    if (setSize(n) == oldMask + 1) return;
    SlotArray old = std::move(slots_);
    allocateSlots();
    // The keys are distinct, so each element goes to the first empty slot of its probe path,
    // where findSlot would put it, without comparing keys on the way.
    for (unsigned slot = 0; slot <= oldMask; slot++) {
        if (void *element = old[slot]) {
            unsigned target = hashIndex(hashOfElement(element));
            while (slots_[target]) target = slotBelow(target);
            slots_[target] = element;
        }
    }
}

// The slot must be occupied, since count_ drops regardless.
void HashTable::removeAt(int slot, int destroyMode)
{
    if (destroyMode > 0) destroyElement(slots_[slot], destroyMode);
    // Close the gap instead of leaving a tombstone: walk down the probe run below the hole and
    // pull up every element whose probe path from its home slot crosses the hole.
    unsigned hole = static_cast<unsigned>(slot);
    slots_[hole] = nullptr;
    for (unsigned j = (hole - 1) & mask_; slots_[j]; j = (j - 1) & mask_) {
        const unsigned home = hashIndex(hashOfElement(slots_[j]));
        // Probing runs downward from home to j, wrapping at 0. The three cases are a home between
        // j and the hole, a path that wraps but starts below the hole, and a path lying wholly
        // above it. With the hole at 5, an element in slot 4 stays if its home is 4 but moves up
        // if its home is 5.
        const bool stays = (home >= j && home < hole) || (home < hole && j > hole) || (j > hole && home >= j);
        if (stays) continue;
        slots_[hole] = slots_[j];
        slots_[j] = nullptr;
        // The moved element leaves a new hole, which the rest of the run is checked against.
        hole = j;
    }
    count_--;
}

void HashTable::removeAll(const HashTable &other, int destroyMode)
{
    // Walking this table while removeAt() shifts its elements could miss some, so it is cleared
    // instead.
    if (&other == this) {
        clear(destroyMode);
        return;
    }
    for (unsigned slot = 0; slot <= other.mask_; slot++) {
        if (const void *element = other.slots_[slot]) {
            int mine = findSlot(other.keyOf(element));
            if (slots_[mine]) removeAt(mine, destroyMode);
        }
    }
}

void HashTable::clear(int destroyMode)
{
    const unsigned oldSlots = mask_ + 1;
    // This must precede setSize(), which changes the mask that the walk relies on. A table that
    // already has 4 slots keeps its emptied array.
    destroyAll(destroyMode);
    if (setSize(2) != oldSlots) allocateSlots();
}

void HashTable::destroyAll(int destroyMode)
{
    for (unsigned slot = 0; slot <= mask_; slot++) {
        if (void *element = slots_[slot]) {
            if (destroyMode > 0) destroyElement(element, destroyMode);
            slots_[slot] = nullptr;
        }
    }
    count_ = 0;
}

void HashTable::copyElements(int mode)
{
    if (mode == 0) return;
    for (unsigned slot = 0; slot <= mask_; slot++) {
        // The copy takes over the slot without rehashing, so its key must hash and compare like
        // the original's.
        if (void *element = slots_[slot]) slots_[slot] = copyElement(element, mode);
    }
}

bool operator==(const HashTable &a, const HashTable &b)
{
    if (&a == &b) return true;
    if (a.count() != b.count()) return false;
    for (HashTableIter it(b); void *element = it.current(); it.next()) {
        // Keys are distinct within a table, so equal counts and one-way presence prove equal key
        // sets. Only keys are compared, not the rest of the elements.
        if (!a.elementAt(a.findSlot(b.keyOf(element)))) return false;
    }
    return true;
}

void *HashTableIter::advanceFrom(int slot)
{
    const unsigned slots = table_->mask_ + 1;
    for (unsigned i = static_cast<unsigned>(slot); i < slots; i++) {
        if (table_->slots_[i]) {
            position_ = static_cast<int>(i);
            return table_->slots_[i];
        }
    }
    // Position -1 marks the end, and next() keeps returning null until first() restarts the walk.
    position_ = -1;
    return nullptr;
}

void *HashTableIter::first()
{
    if (table_->count_ == 0) {
        position_ = -1;
        return nullptr;
    }
    return advanceFrom(0);
}

void *HashTableIter::next()
{
    if (position_ < 0) return nullptr;
    return advanceFrom(position_ + 1);
}

}  // namespace pim
