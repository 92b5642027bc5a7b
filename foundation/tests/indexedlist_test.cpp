// The indexed list: every element answers its own position after inserts and removals at the
// front, the middle and the back, which move the base or the elements behind the place.

#include "foundation/containers/indexedlist.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

namespace pim {
namespace {

// The list holds pointers to these items and works through the slot inside each, so the tests
// declare the items before the list and keep them alive longer than it.
struct ListItem {
    explicit ListItem(char name) : name(name) {}
    char name;
    long slot = 0;
};

using Items = IndexedList<ListItem, &ListItem::slot>;

std::string names(const Items &list)
{
    std::string text;
    for (ListItem *item : list) text += item->name;
    return text;
}

// Every element's index is its place in the iteration order.
void expectIndexesAgree(const Items &list)
{
    int place = 0;
    for (ListItem *item : list) EXPECT_EQ(list.indexOf(item), place++) << item->name;
}

TEST(IndexedList, InsertsAndRemovalsOnEitherSideKeepEveryIndex)
{
    ListItem a('a'), b('b'), c('c'), d('d'), e('e'), f('f');
    Items list;
    for (ListItem *item : {&a, &b, &c, &d}) list.append(item);
    // Traced: abcd becomes eabcd, then f at 4 lands before d and gives eabcfd. Removing position 1
    // takes out a, and remove(&d) drops the last, which leaves ebcf.
    list.insertAt(0, &e);  // the front: the base moves
    list.insertAt(4, &f);  // the back half
    EXPECT_EQ(names(list), "eabcfd");
    expectIndexesAgree(list);
    list.removeAt(1);  // the front half
    list.remove(&d);  // the last
    EXPECT_EQ(names(list), "ebcf");
    expectIndexesAgree(list);
    EXPECT_EQ(list.indexOf(&a), -1) << "a removed element is in no list";
    EXPECT_EQ(list.indexOf(&d), -1);
    list.remove(&a);
    EXPECT_EQ(names(list), "ebcf") << "removing an absent element changes nothing";
}

// Both items sit at position 0 of their own list, so a slot alone cannot prove membership; indexOf
// must also tell whose element it is.
TEST(IndexedList, AnElementOfAnotherListWithTheSameSlotIsNotFound)
{
    ListItem a('a'), b('b');
    Items one, other;
    one.append(&a);
    other.append(&b);
    EXPECT_EQ(one.indexOf(&b), -1);
    EXPECT_EQ(other.indexOf(&b), 0);
}

TEST(IndexedList, AssignTakesTheNewOrder)
{
    ListItem a('a'), b('b'), c('c');
    Items list;
    // Inserting at 0 each time reverses the order: a, ba, cba. The assignment then reuses the same
    // three items, so their earlier positions must not survive it.
    for (ListItem *item : {&a, &b, &c}) list.insertAt(0, item);
    EXPECT_EQ(names(list), "cba");
    list.assign(std::deque<ListItem *>{&b, &c, &a});
    EXPECT_EQ(names(list), "bca");
    expectIndexesAgree(list);
}

TEST(IndexedList, RandomChangesAgreeWithAPlainList)
{
    // A deque keeps its elements in place while it grows at the end, so the pointers taken from it
    // stay valid.
    std::deque<ListItem> storage;
    for (char name = 'A'; name <= 'z'; ++name) storage.emplace_back(name);
    std::deque<ListItem *> plain;
    Items list;
    // The fixed seed makes every run take the same steps.
    std::mt19937 random(11);
    for (int step = 0; step < 2000; ++step) {
        // An empty list must grow, which also keeps the modulo below from dividing by zero; a full
        // one must shrink, as no item is left to insert.
        bool grow = plain.empty() || (plain.size() < storage.size() && random() % 2);
        if (grow) {
            ListItem *item = nullptr;
            // Picks the last item that is not in the list. One exists, since growing requires
            // fewer listed items than stored ones.
            for (ListItem &candidate : storage)
                if (list.indexOf(&candidate) < 0) item = &candidate;
            // One more than the size, so that a place at the very end can be drawn too.
            int place = int(random() % (plain.size() + 1));
            plain.insert(plain.begin() + place, item);
            list.insertAt(place, item);
        } else {
            int place = int(random() % plain.size());
            plain.erase(plain.begin() + place);
            list.removeAt(place);
        }
        ASSERT_EQ(list.count(), int(plain.size()));
        for (int index = 0; index < list.count(); ++index) {
            ASSERT_EQ(list[index], plain[std::size_t(index)]);
            ASSERT_EQ(list.indexOf(plain[std::size_t(index)]), index);
        }
    }
}

}  // namespace
}  // namespace pim
