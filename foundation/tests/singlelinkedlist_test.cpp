/*
 * Checks SList and its iterator SListIter with items that point into one static array of letters,
 * so that a list can be written and compared as a word. listOf builds a list from a word and
 * wordOf walks it back into text. Several cases append once more after a removal or insertion,
 * because a stale tail link would show only then.
 */
#include "foundation/containers/slist.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

char letters[] = "abcdefgh";
// Takes 'a' to 'h' only. A letter gives the same address each time, 'c' being &letters[2], so a
// later find or remove passes the very pointer that was appended.
char *letter(char c)
{
    return &letters[c - 'a'];
}

SList<char> listOf(const std::string &word)
{
    SList<char> list;
    for (char c : word) list.append(letter(c));
    return list;
}

std::string wordOf(const SList<char> &list)
{
    std::string word;
    // Each call steps once and returns the item, with null marking the end.
    SListIter<char> it(list);
    while (char *item = it()) word += *item;
    return word;
}

TEST(SingleLinkedList, AppendPrependAndCopies)
{
    SList<char> list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(wordOf(list), "");
    list.prepend(letter('b'));
    list.append(letter('c'));
    list.prepend(letter('a'));
    EXPECT_EQ(wordOf(list), "abc");

    // The added list keeps its own order: "gh" lands in front as "gh", not "hg".
    list.prependAll(listOf("gh"));
    list.appendAll(listOf("de"));
    EXPECT_EQ(wordOf(list), "ghabcde");

    SList<char> copy(list);
    copy.remove(letter('g'));
    EXPECT_EQ(wordOf(list), "ghabcde");
    EXPECT_EQ(wordOf(copy), "habcde");
    copy = listOf("a");
    EXPECT_EQ(wordOf(copy), "a");
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    list.append(letter('f'));
    EXPECT_EQ(wordOf(list), "f");
}

TEST(SingleLinkedList, AppendAllAndPrependAllOfItself)
{
    // The argument is the list being changed, so a walk that ran until the end of the growing list
    // would not finish.
    SList<char> list = listOf("ab");
    list.appendAll(list);
    EXPECT_EQ(wordOf(list), "abab");
    list = listOf("ab");
    list.prependAll(list);
    EXPECT_EQ(wordOf(list), "abab");
    list.append(letter('c'));
    EXPECT_EQ(wordOf(list), "ababc");
}

TEST(SingleLinkedList, RemoveKeepsTheTail)
{
    struct Case {
        const char *list;
        char removed;
        const char *afterAppendingH;
    };
    // In "abcb" only the first 'b' goes, leaving "acb" before 'h' is added. Removing the sole item
    // must leave a list that can still be appended to, and an absent item changes nothing.
    const Case cases[] = {
        {"abc", 'c', "abh"}, {"abc", 'a', "bch"},   {"abc", 'b', "ach"},
        {"a", 'a', "h"},     {"abcb", 'b', "acbh"}, {"abc", 'g', "abch"},
    };
    for (const Case &c : cases) {
        SList<char> list = listOf(c.list);
        list.remove(letter(c.removed));
        list.append(letter('h'));
        EXPECT_EQ(wordOf(list), c.afterAppendingH) << c.list << " without " << c.removed;
    }
}

TEST(SingleLinkedList, FindAnswersTheItemOrNull)
{
    SList<char> list = listOf("abc");
    EXPECT_EQ(list.find(letter('b')), letter('b'));
    EXPECT_EQ(list.find(letter('h')), nullptr);
}

TEST(SingleLinkedList, RemoveAtDuringIterationContinuesWithTheNextItem)
{
    SList<char> list = listOf("abcdea");
    SListIter<char> it(list);
    std::string visited;
    // The removed links are the first, a middle one and the last. After each removal the next call
    // must still give the following item, so 'b' comes right after the first 'a'.
    while (char *item = it()) {
        visited += *item;
        if (*item == 'a' || *item == 'c' || *item == 'e') list.removeAt(it);
    }
    EXPECT_EQ(visited, "abcdea");
    EXPECT_EQ(wordOf(list), "bd");
    // The last link went away, so the tail must now be the "d" link.
    list.append(letter('h'));
    EXPECT_EQ(wordOf(list), "bdh");
}

TEST(SingleLinkedList, RemovingEverythingWhileIteratingEmptiesTheList)
{
    SList<char> list = listOf("abc");
    SListIter<char> it(list);
    while (it()) list.removeAt(it);
    EXPECT_TRUE(list.isEmpty());
    list.append(letter('h'));
    EXPECT_EQ(wordOf(list), "h");
}

TEST(SingleLinkedList, IteratorStaysOnTheLastLinkAtTheEnd)
{
    SList<char> list = listOf("ab");
    SListIter<char> it(list);
    EXPECT_EQ(it(), letter('a'));
    EXPECT_EQ(it(), letter('b'));
    EXPECT_EQ(it(), nullptr);
    EXPECT_EQ(it(), nullptr);
    // The end is not final: the iterator still rests on "b", so an item appended later is returned
    // by the next call.
    list.append(letter('c'));
    EXPECT_EQ(it(), letter('c'));

    // The copy takes over the position on "c", and the reset then moves only the original.
    SListIter<char> copy(it);
    it.reset();
    EXPECT_EQ(it(), letter('a'));
    EXPECT_EQ(copy(), nullptr);
}

TEST(SingleLinkedList, InsertBeforeTheIteratorsLink)
{
    // Inserting leaves the iterator on its link. With "h" put before "a" the list is "hacd" and
    // the next step still gives 'c', before which "b" then goes.
    SList<char> list = listOf("ac");
    SListIter<char> it(list);
    list.insertBefore(it, letter('d'));  // not stepped yet: at the end
    EXPECT_EQ(wordOf(list), "acd");
    it();
    list.insertBefore(it, letter('h'));  // before "a": a new first link
    it();
    list.insertAllBefore(it, listOf("b"));  // before "c"
    EXPECT_EQ(wordOf(list), "habcd");
    EXPECT_EQ(it(), letter('d'));
    list.insertBefore(it, letter('g'));  // before the last link: the tail stays
    list.append(letter('e'));
    EXPECT_EQ(wordOf(list), "habcgde");
}

}  // namespace
}  // namespace pim
