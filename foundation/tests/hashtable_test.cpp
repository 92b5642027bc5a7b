/*
 * Checks an open-addressing hash table through a small subclass that owns its elements, and a set
 * of pointers compared by address. Keys are their own hash, so a test can search for keys that
 * land on a chosen slot and build runs of collisions. The subclass counts copies and deletions,
 * which shows when the table acts on its elements: the tests pass mode 1 where elements are to be
 * copied or destroyed, and mode 0 where they are to be left alone.
 */
#include "foundation/containers/hashtable.h"
#include "foundation/containers/identset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace pim {
namespace {

struct Item {
    unsigned key;
};

// A table of owned Items keyed by an unsigned number that is its own hash, so that tests can
// pick keys by the home slot they land on.
class ItemTable : public HashTable {
public:
    explicit ItemTable(int initialSize) : HashTable(initialSize) {}
    // The elements are copied here and not in the base constructor, because a virtual call made
    // there would not reach copyElement() of this class.
    ItemTable(const ItemTable &other) : HashTable(other) { copyElements(1); }
    // Has to happen in this destructor: once the base destructor runs, the destroyElement()
    // defined here is no longer in force.
    ~ItemTable() override { HashTable::clear(1); }

    std::uint32_t hash(const void *key) const override { return *static_cast<const unsigned *>(key); }
    // Points into the element itself, so the key is good only as long as the element lives.
    const void *keyOf(const void *element) const override { return &static_cast<const Item *>(element)->key; }
    bool equalKeys(const void *a, const void *b) const override
    {
        return *static_cast<const unsigned *>(a) == *static_cast<const unsigned *>(b);
    }
    void *copyElement(const void *element, int mode) const override
    {
        copies++;
        return new Item(*static_cast<const Item *>(element));
    }
    void destroyElement(void *element, int mode) const override
    {
        // The mode is not looked at: clear(0) leaves this counter unchanged, so it is the table
        // that decides whether to call. The counters are mutable because the overridden functions
        // are const.
        destroyed++;
        delete static_cast<Item *>(element);
    }

    // For keys not yet in the table: insert() does not take a duplicate, and no pointer is kept
    // here to delete it.
    void add(unsigned key) { insert(new Item{key}, 0); }
    // findSlot() gives a slot for a missing key too, and that slot is empty, so a null element
    // means not found.
    bool has(unsigned key) const { return elementAt(findSlot(&key)) != nullptr; }
    void drop(unsigned key)
    {
        int slot = findSlot(&key);
        ASSERT_NE(elementAt(slot), nullptr) << key;
        removeAt(slot, 1);
    }
    // A multiset keeps repeats, so an element visited twice shows up in the comparison.
    std::multiset<unsigned> keysByIteration() const
    {
        std::multiset<unsigned> keys;
        HashTableIter it(*this);
        for (auto item = static_cast<Item *>(it.current()); item; item = static_cast<Item *>(it.next()))
            keys.insert(item->key);
        return keys;
    }

    mutable int copies = 0;
    mutable int destroyed = 0;
};

// The smallest keys, not yet taken, whose home slot in `table` is `home`.
unsigned keyWithHome(const HashTable &table, unsigned home, std::set<unsigned> &taken)
{
    for (unsigned key = 0;; key++) {
        // The home is tested first, so taken gains only keys that are returned. The home must be
        // below the slot count, or the loop never ends, and a key is good only for tables with
        // that same slot count.
        if (table.hashIndex(key) == home && taken.insert(key).second) return key;
    }
}

TEST(HashTable, SlotCountForAnInitialSize)
{
    // The size is rounded up to a power of two and doubled: 3 becomes 4 and then 8, 100 becomes
    // 128 and then 256. Zero stands apart and gives 4 slots.
    const std::pair<int, unsigned> cases[] = {{0, 4},  {1, 2},  {2, 4},  {3, 8},    {4, 8},
                                              {5, 16}, {8, 16}, {9, 32}, {100, 256}};
    for (auto [initialSize, slots] : cases) EXPECT_EQ(ItemTable(initialSize).slotCount(), slots) << initialSize;
}

TEST(HashTable, HashIndexIsFibonacciHashing)
{
    ItemTable four(2), sixteen(5);
    EXPECT_EQ(four.hashIndex(0), 0u);
    EXPECT_EQ(four.hashIndex(1), 2u);
    // The key is multiplied by 0x9E3779B9 and the top bits of the 32-bit product are the slot. For
    // key 1 the top four bits are 9 and the top two are 2; for key 2 the product wraps to
    // 0x3C6EF372, which gives 3.
    EXPECT_EQ(sixteen.hashIndex(1), 9u);
    EXPECT_EQ(sixteen.hashIndex(2), 3u);
}

TEST(HashTable, DoublesWhenMoreThanHalfFull)
{
    ItemTable table(0);
    std::vector<unsigned> slotsAfterInsert;
    for (unsigned key = 1; key <= 9; key++) {
        table.add(key);
        slotsAfterInsert.push_back(table.slotCount());
    }
    // Growth comes with the third, fifth and ninth key, when the count passes half of 4, 8 and 16
    // slots. At exactly half the table stays as it is.
    EXPECT_EQ(slotsAfterInsert, (std::vector<unsigned>{4, 4, 8, 8, 16, 16, 16, 16, 32}));
    for (unsigned key = 1; key <= 9; key++) EXPECT_TRUE(table.has(key)) << key;
}

TEST(HashTable, InsertingAPresentKeyChangesNothing)
{
    ItemTable table(0);
    table.add(7);
    Item duplicate{7};
    // The duplicate lives on the stack, so a table that took it would later delete memory it does
    // not own. A false result leaves the element with the caller.
    EXPECT_FALSE(table.insert(&duplicate, 0));
    EXPECT_EQ(table.count(), 1);
    EXPECT_NE(table.elementAt(table.findSlot(&duplicate.key)), &duplicate);
}

// Runs of colliding keys, some wrapping from slot 0 to the top of a 16-slot table: removing any
// one must leave every other reachable from its home slot.
TEST(HashTable, RemovalClosesTheGapForEveryRun)
{
    const std::vector<std::vector<unsigned>> homePatterns = {
        {1, 1, 1, 15, 0, 14, 2},
        {5, 4, 5, 3, 5, 9},
        {0, 0, 15, 15, 0, 14},
        {3, 2, 1, 0, 15, 3, 3},
    };
    for (const auto &homes : homePatterns) {
        // Has 16 slots like the tables under test, so the homes found with it hold for them too.
        ItemTable probe(5);
        std::set<unsigned> taken;
        std::vector<unsigned> keys;
        for (unsigned home : homes) keys.push_back(keyWithHome(probe, home, taken));
        // Each key is removed from a freshly filled table, so every position in a run is tried as
        // the gap.
        for (unsigned removed : keys) {
            ItemTable table(5);
            for (unsigned key : keys) table.add(key);
            // The patterns have at most seven keys, below the limit of eight; growing would
            // scatter the runs and void the test.
            ASSERT_EQ(table.slotCount(), 16u);
            table.drop(removed);
            EXPECT_EQ(table.count(), static_cast<int>(keys.size()) - 1);
            EXPECT_FALSE(table.has(removed));
            for (unsigned key : keys) {
                if (key != removed) {
                    EXPECT_TRUE(table.has(key)) << "key " << key << " lost after removing " << removed;
                }
            }
        }
    }
}

TEST(HashTable, UnionAndDifference)
{
    ItemTable mine(0), other(0);
    for (unsigned key : {1, 2, 3}) mine.add(key);
    for (unsigned key : {3, 4}) other.add(key);

    mine.insertAll(other, 1);
    EXPECT_EQ(mine.keysByIteration(), (std::multiset<unsigned>{1, 2, 3, 4}));
    // Key 3 is in both tables, so only 4 is copied.
    EXPECT_EQ(mine.copies, 1);

    ItemTable absent(0);
    absent.add(8);
    mine.removeAll(absent, 1);
    EXPECT_EQ(mine.count(), 4);
    EXPECT_EQ(mine.destroyed, 0);

    mine.removeAll(other, 1);
    EXPECT_EQ(mine.keysByIteration(), (std::multiset<unsigned>{1, 2}));
    // The elements deleted for 3 and 4 are those of mine; other keeps its own.
    EXPECT_EQ(mine.destroyed, 2);

    // A table taken from itself loses its elements while it also serves as the list of what to
    // remove. The remaining two bring the total to 4.
    mine.removeAll(mine, 1);
    EXPECT_EQ(mine.count(), 0);
    EXPECT_EQ(mine.destroyed, 4);
}

TEST(HashTable, ClearDestroysByModeAndShrinks)
{
    ItemTable table(0);
    for (unsigned key = 0; key < 20; key++) table.add(key);
    std::vector<std::unique_ptr<Item>> kept;
    // The pointers are collected before clear(0), which forgets the elements without deleting
    // them; from then on kept owns them.
    for (HashTableIter it(table); it.current(); it.next()) kept.emplace_back(static_cast<Item *>(it.current()));
    table.clear(0);
    EXPECT_EQ(table.destroyed, 0);
    EXPECT_EQ(table.count(), 0);
    // Twenty keys had grown the table to 64 slots; clearing brings it back to the smallest
    // default.
    EXPECT_EQ(table.slotCount(), 4u);

    table.add(1);
    table.add(2);
    table.clear(1);
    EXPECT_EQ(table.destroyed, 2);
    EXPECT_FALSE(table.has(1));
}

TEST(HashTable, CopyGetsItsOwnElements)
{
    ItemTable table(0);
    for (unsigned key = 0; key < 5; key++) table.add(key);
    ItemTable copy(table);
    EXPECT_EQ(copy.copies, 5);
    EXPECT_EQ(copy.slotCount(), table.slotCount());
    unsigned key = 3;
    // The same key is found at different addresses, so dropping it from the copy cannot touch the
    // original.
    EXPECT_NE(copy.elementAt(copy.findSlot(&key)), table.elementAt(table.findSlot(&key)));
    copy.drop(3);
    EXPECT_TRUE(table.has(3));
}

TEST(HashTable, IterationVisitsEveryElementOnce)
{
    ItemTable table(0);
    HashTableIter empty(table);
    EXPECT_EQ(empty.current(), nullptr);
    EXPECT_EQ(empty.next(), nullptr);
    EXPECT_EQ(empty.first(), nullptr);

    std::multiset<unsigned> expected;
    // Fourteen keys take the table from 4 to 32 slots, and the iteration is compared after each
    // insertion, so also right after each growth.
    for (unsigned key = 100; key < 140; key += 3) {
        table.add(key);
        expected.insert(key);
        EXPECT_EQ(table.keysByIteration(), expected);
    }
    HashTableIter it(table);
    while (it.next()) {}
    EXPECT_EQ(it.current(), nullptr);
    // Once past the end the iterator stays there, however often next() is called.
    EXPECT_EQ(it.next(), nullptr);
}

TEST(HashTable, EqualityIgnoresSlotOrder)
{
    // The tables differ in slot count as well: backward starts with 128, while forward grows from
    // 4 to 8. Equality may depend on the elements alone.
    ItemTable forward(0), backward(64), different(0);
    std::set<unsigned> taken;
    std::vector<unsigned> keys;
    for (int i = 0; i < 4; i++)
        keys.push_back(keyWithHome(forward, 2, taken));  // one colliding run: order decides slots
    for (unsigned key : keys) forward.add(key);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) backward.add(*key);
    // As many keys as in forward, so the count alone cannot tell the two apart.
    for (unsigned key : keys) different.add(key + 1);

    EXPECT_TRUE(forward == backward);
    EXPECT_TRUE(backward == forward);
    EXPECT_TRUE(forward == forward);
    EXPECT_FALSE(forward == different);
    backward.drop(keys[0]);
    EXPECT_FALSE(forward == backward);
}

TEST(IdentSet, HoldsPointersByIdentity)
{
    // a and b hold the same value at different addresses, and the set takes both.
    int a = 1, b = 1, c = 2;
    IdentSet<int> set;
    EXPECT_TRUE(set.insert(&a));
    EXPECT_TRUE(set.insert(&b));
    EXPECT_FALSE(set.insert(&a));
    EXPECT_TRUE(set.contains(&b));
    EXPECT_FALSE(set.contains(&c));
    EXPECT_TRUE(set.remove(&a));
    EXPECT_FALSE(set.remove(&a));

    IdentSet<int> copy(set);
    copy.insert(&c);
    EXPECT_EQ(set.count(), 1);
    std::vector<int *> seen;
    IdentSetIter<int> it(copy);
    for (int *element = it.current(); element; element = it.next()) seen.push_back(element);
    // The set promises no order, so both lists are sorted before they are compared.
    std::sort(seen.begin(), seen.end());
    std::vector<int *> expected{&b, &c};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
    copy.clear();
    EXPECT_EQ(copy.count(), 0);
    // Clearing drops only the pointers. The integers live on the stack and must not be deleted by
    // the set.
    EXPECT_EQ(c, 2);
}

}  // namespace
}  // namespace pim
