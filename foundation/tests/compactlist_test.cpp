/*
 * Checks the pointer list at two levels: CompactList for capacity, insertion, removal and index
 * checks, and VtList for sorting and for deleting the elements it points to. Most list tests use
 * letters as elements, so that listOf() and wordOf() turn a list into a word and back. The
 * deletion tests use objects that count their destructions and look for themselves in the list
 * while they are destroyed.
 */
#include "foundation/containers/vtlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// EXPECT_DEATH matches these as regular expressions, hence the escaped brackets.
const char *const kIndexRange = "\\[INDEXRANGE\\] Index out of range in FlexibleArray";
const char *const kAllocFailed = "\\[ALLOCFAILED\\] Memory allocation failed for FlexibleArray";

// Letters as elements, so that list contents read as a word.
char letters[] = "abcdefgh";
// Equal letters give equal addresses, which is what lets remove() find an element by its pointer.
// Only 'a' to 'h' are valid.
char *letter(char c)
{
    return &letters[c - 'a'];
}

VtList<char> listOf(const std::string &word)
{
    VtList<char> list;
    for (char c : word) list.append(letter(c));
    return list;
}

std::string wordOf(const VtList<char> &list)
{
    std::string word;
    for (char *element : list) word += *element;
    return word;
}

TEST(CompactList, CapacityFollowsTheGrowthRule)
{
    struct Case {
        int growth;
        std::vector<unsigned> capacityAfterEachAppend;
    };
    // In these rows the first append gives room for 2. A negative growth then multiplies the
    // capacity, by 2 for -1 (2, 4, 8, 16) and by 3 for -2 (2, 6, 18). A positive growth adds twice
    // its value: 2 for 1 (2, 4, 6, 8) and 6 for 3 (2, 8, 14).
    const Case cases[] = {
        {-1, {2, 2, 4, 4, 8, 8, 8, 8, 16}},
        {-2, {2, 2, 6, 6, 6, 6, 18}},
        {1, {2, 2, 4, 4, 6, 6, 8}},
        {3, {2, 2, 8, 8, 8, 8, 8, 8, 14}},
    };
    for (const Case &c : cases) {
        CompactList list(0, c.growth);
        EXPECT_EQ(list.capacity(), 0u);
        std::vector<unsigned> seen;
        for (size_t i = 0; i < c.capacityAfterEachAppend.size(); i++) {
            ASSERT_NE(list.append(letters), nullptr);
            seen.push_back(list.capacity());
        }
        EXPECT_EQ(seen, c.capacityAfterEachAppend) << "growth " << c.growth;
        EXPECT_EQ(list.count(), static_cast<int>(seen.size()));
    }
}

TEST(CompactList, AppendReturnsTheSlotOfTheNewElement)
{
    CompactList list;
    // The returned address lies in the list's own storage, so writing through it replaces the
    // element.
    void **slot = list.append(letter('a'));
    *slot = letter('b');
    EXPECT_EQ(list.at(0), letter('b'));
}

TEST(CompactList, FixedSizeListCannotGrow)
{
    // Growth 0 fixes the capacity at the initial 2, so the third append aborts.
    CompactList list(2, 0);
    list.append(letter('a'));
    list.append(letter('b'));
    EXPECT_DEATH(list.append(letter('c')), kAllocFailed);
}

TEST(CompactList, InsertAt)
{
    VtList<char> list = listOf("ac");
    // The word goes from "ac" to "abc", "dabc" and "dabce". An index equal to the count appends;
    // one more is out of range.
    list.insertAt(1, letter('b'));
    list.insertAt(0, letter('d'));
    list.insertAt(list.count(), letter('e'));
    EXPECT_EQ(wordOf(list), "dabce");
    EXPECT_DEATH(list.insertAt(list.count() + 1, letter('a')), kIndexRange);
    EXPECT_DEATH(list.insertAt(-1, letter('a')), kIndexRange);
}

TEST(CompactList, InsertAllAtTakesAnotherListOrItself)
{
    struct Case {
        const char *list;
        int index;
        const char *other;  // null: the list itself
        const char *expected;
    };
    // Inserting a list into itself moves the source while it is being copied, so the result must
    // come from the contents before the call: "abc" at 1 is "a", "abc", "bc".
    const Case cases[] = {
        {"abc", 1, nullptr, "aabcbc"},       {"abc", 0, nullptr, "abcabc"}, {"abc", 3, nullptr, "abcabc"},
        {"abcde", 2, nullptr, "ababcdecde"}, {"", 0, nullptr, ""},          {"abc", 1, "gh", "aghbc"},
        {"abc", 3, "gh", "abcgh"},           {"", 0, "gh", "gh"},           {"abc", 2, "", "abc"},
    };
    for (const Case &c : cases) {
        VtList<char> list = listOf(c.list);
        if (c.other) {
            list.insertAllAt(c.index, listOf(c.other));
        } else {
            list.insertAllAt(c.index, list);
        }
        EXPECT_EQ(wordOf(list), c.expected) << c.list << " at " << c.index;
    }
    // The list has two elements, so 2 would be the last valid index for an insertion.
    VtList<char> list = listOf("ab");
    EXPECT_DEATH(list.insertAllAt(3, list), kIndexRange);
}

TEST(CompactList, AppendAllOfItselfDoublesTheList)
{
    VtList<char> list = listOf("abc");
    // The count must be taken before the list grows; copying up to the growing count would not
    // end.
    list.appendAll(list);
    EXPECT_EQ(wordOf(list), "abcabc");
}

TEST(CompactList, Removal)
{
    VtList<char> list = listOf("abcde");
    // Both bounds are included: 1 to 3 takes out b, c and d.
    list.removeRange(1, 3);
    EXPECT_EQ(wordOf(list), "ae");

    list = listOf("abcab");
    // Only the first match goes, so "abcab" keeps its second b. An element that is not in the list
    // changes nothing.
    list.remove(letter('b'));
    EXPECT_EQ(wordOf(list), "acab");
    list.remove(letter('h'));
    EXPECT_EQ(wordOf(list), "acab");
    list.removeAt(0);
    list.removeLast();
    EXPECT_EQ(wordOf(list), "ca");
}

TEST(CompactList, BadIndexesAbort)
{
    VtList<char> list = listOf("abc");
    EXPECT_DEATH(list.at(3), kIndexRange);
    EXPECT_DEATH(list.at(-1), kIndexRange);
    EXPECT_DEATH(list.removeAt(7), kIndexRange);
    // The three bad ranges are an end past the last element, an end before the start and a
    // negative start.
    EXPECT_DEATH(list.removeRange(2, 3), kIndexRange);
    EXPECT_DEATH(list.removeRange(2, 1), kIndexRange);
    EXPECT_DEATH(list.removeRange(-1, 1), kIndexRange);
    VtList<char> empty;
    EXPECT_DEATH(empty.removeLast(), kIndexRange);
    EXPECT_DEATH(empty.first(), kIndexRange);
    EXPECT_DEATH(empty.last(), kIndexRange);
}

TEST(CompactList, CopiesAreIndependent)
{
    VtList<char> list = listOf("ab");
    VtList<char> copy(list);
    copy.append(letter('c'));
    list.removeAt(0);
    EXPECT_EQ(wordOf(list), "b");
    EXPECT_EQ(wordOf(copy), "abc");
    // The alias makes the next line a self-assignment, which must not empty the list.
    const VtList<char> &same = copy;
    copy = same;
    EXPECT_EQ(wordOf(copy), "abc");
}

TEST(CompactList, ClearKeepsTheCapacityAndResetSetsIt)
{
    VtList<char> list = listOf("abcde");
    // Five appends grew the storage to 8, and clear() keeps it. reset(0) gives it up, after which
    // the list must still be able to grow.
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.capacity(), 8u);
    list.reset(0);
    EXPECT_EQ(list.capacity(), 0u);
    list.append(letter('a'));
    EXPECT_EQ(wordOf(list), "a");
}

TEST(VtList, SortOrdersByTheComparison)
{
    VtList<char> list = listOf("dbeac");
    // The comparison receives the addresses of two slots, not the elements, hence the double
    // dereference.
    list.sort([](char **a, char **b) { return **a - **b; });
    EXPECT_EQ(wordOf(list), "abcde");
    list.sort([](char **a, char **b) { return **b - **a; });
    EXPECT_EQ(wordOf(list), "edcba");
}

// Counts its deletions and checks, while it is destroyed, that it has left its list.
struct Tracked {
    static inline int deleted = 0;
    // While this is null, the destructor skips the search.
    static inline const VtList<Tracked> *owner = nullptr;
    static inline bool sawItselfInList = false;

    ~Tracked()
    {
        deleted++;
        if (owner) {
            // The flag stays true once any object has found itself, so one check at the end covers
            // all deletions.
            for (Tracked *other : *owner) sawItselfInList |= other == this;
        }
    }
};

class VtListDeletion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counters are static and outlast a test, so they are set afresh before the list is
        // filled with five objects.
        Tracked::deleted = 0;
        Tracked::owner = &list;
        Tracked::sawItselfInList = false;
        for (int i = 0; i < 5; i++) list.append(new Tracked);
    }
    void TearDown() override
    {
        // The search is switched off before the leftovers are deleted; the flag therefore reports
        // on deletions made by the test body.
        Tracked::owner = nullptr;
        list.deleteAll();
        EXPECT_FALSE(Tracked::sawItselfInList);
    }

    VtList<Tracked> list;
};

TEST_F(VtListDeletion, DeleteRangeRemovesBeforeDeleting)
{
    // The bounds are included, so 1 to 3 deletes three objects and the one at 4 moves to 1.
    Tracked *kept = list[4];
    list.deleteRange(1, 3);
    EXPECT_EQ(Tracked::deleted, 3);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list[1], kept);
    EXPECT_DEATH(list.deleteRange(1, 2), kIndexRange);
}

TEST_F(VtListDeletion, DeleteAllSkipsNullElements)
{
    // The list now has six elements, but the null one must not count as a deletion.
    list.insertAt(2, nullptr);
    list.deleteAll();
    EXPECT_EQ(Tracked::deleted, 5);
    EXPECT_TRUE(list.isEmpty());
    list.deleteAll();
    EXPECT_EQ(Tracked::deleted, 5);
}

TEST_F(VtListDeletion, DeleteAtAndDeleteLast)
{
    // An index out of range is ignored here, whereas removeAt() aborts on it.
    list.deleteAt(7);
    list.deleteAt(-1);
    EXPECT_EQ(Tracked::deleted, 0);
    EXPECT_EQ(list.count(), 5);
    list.deleteAt(0);
    list.deleteLast();
    EXPECT_EQ(Tracked::deleted, 2);
    EXPECT_EQ(list.count(), 3);
    VtList<Tracked> empty;
    // Does nothing on an empty list, whereas removeLast() aborts.
    empty.deleteLast();
}

TEST_F(VtListDeletion, RemoveAndDeleteAlsoDeletesAnAbsentElement)
{
    list.removeAndDelete(list[2]);
    EXPECT_EQ(list.count(), 4);
    // The object was not in the list, so the count stays at 4, yet it is deleted and brings the
    // total to 2.
    list.removeAndDelete(new Tracked);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(Tracked::deleted, 2);
}

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    static inline int deleted = 0;
    ~Derived() override { deleted++; }
};

TEST(VtList, DeletesThroughTheVirtualDestructor)
{
    // The list knows only Base, so Derived's destructor is reached through the virtual one.
    VtList<Base> list;
    list.append(new Derived);
    list.append(new Derived);
    list.deleteAll();
    EXPECT_EQ(Derived::deleted, 2);
}

}  // namespace
}  // namespace pim
