/*
 * Checks the hash containers and the hash functions they are built with. Dictionary stores
 * pointers and leaves the values to the caller unless a call asks it to delete them, while
 * ValueDict and ValueSet hold copies of their own. Counted keeps the number of its live objects,
 * which lets the Dictionary tests see whether a value was deleted. The largest test plays
 * thousands of random steps on a ValueDict and on a std::unordered_map and compares the two.
 */
#include "foundation/containers/dictionary.h"
#include "foundation/containers/hashfunctions.h"
#include "foundation/text/string.h"
#include "foundation/containers/valuedict.h"
#include "foundation/containers/valueset.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <strings.h>
#include <set>
#include <unordered_map>

namespace pim {
namespace {

// A value object that knows how many of its kind are alive.
struct Counted {
    // One counter serves all objects of the process, so the fixture sets it back to 0 before a
    // test compares it with fixed numbers.
    static inline int alive = 0;
    // The implicit copy constructor does not pass through here, so a copied Counted would lower
    // the count on its death without ever having raised it.
    explicit Counted(int n) : n(n) { alive++; }
    ~Counted() { alive--; }
    int n;
};

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { Counted::alive = 0; }
};

TEST_F(DictionaryTest, SetReplacesTheValueAndKeepsTheOldOneAlive)
{
    // Both values live on the stack, so the dictionary must not delete the one it replaces; a
    // delete on it would be undefined behaviour.
    Counted first(1), second(2);
    Dictionary<String, Counted> dictionary(hashString);
    dictionary.set("key", &first);
    dictionary.set("key", &second);
    EXPECT_EQ(dictionary.count(), 1);
    EXPECT_EQ(dictionary.find("key"), &second);
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ(dictionary.find("other"), nullptr);
    EXPECT_EQ(dictionary.findAssoc("other"), nullptr);
}

TEST_F(DictionaryTest, SetKeepsTheFirstKeyObject)
{
    Counted value(1);
    String firstKey("key");
    Dictionary<String, Counted> dictionary(hashString);
    dictionary.set(firstKey, &value);
    dictionary.set(String("key"), &value);
    // Both keys have the same text, so only the address of the buffer tells them apart: the entry
    // must still share the one of firstKey.
    EXPECT_EQ(&dictionary.findAssoc("key")->key.buffer(), &firstKey.buffer());
}

TEST_F(DictionaryTest, DestroyModesDecideWhetherValuesDie)
{
    // Declared outside the block so that it outlives the dictionary. If the dictionary's
    // destructor deleted values, this pointer would delete the same object again.
    std::unique_ptr<Counted> survivor;
    {
        Dictionary<int, Counted> dictionary(hashInteger<int>, 0);
        for (int i = 0; i < 6; i++) dictionary.set(i, new Counted(i));
        // remove() without a mode drops only the entry, so the pointer has to be fetched
        // beforehand for the test to delete the value itself.
        Counted *kept = dictionary.find(0);
        EXPECT_TRUE(dictionary.remove(0));
        EXPECT_FALSE(dictionary.remove(0));
        EXPECT_EQ(Counted::alive, 6);
        delete kept;

        // Mode 2 deletes the value along with the entry, here and in clear() below. Five objects
        // are left after the delete above, so one removal leaves four.
        EXPECT_TRUE(dictionary.remove(1, 2));
        EXPECT_EQ(Counted::alive, 4);
        EXPECT_EQ(dictionary.count(), 4);

        dictionary.clear(2);
        EXPECT_EQ(Counted::alive, 0);
        EXPECT_EQ(dictionary.count(), 0);
        EXPECT_EQ(dictionary.slotCount(), 4u);

        survivor = std::make_unique<Counted>(7);
        dictionary.set(7, survivor.get());
    }
    // The destructor deletes the entries (the leak checker sees any it misses), not the values.
    EXPECT_EQ(Counted::alive, 1);
}

TEST_F(DictionaryTest, CopiesShareTheValuesButNotTheEntries)
{
    Counted a(1), b(2);
    Dictionary<String, Counted> dictionary(hashString);
    dictionary.set("a", &a);
    Dictionary<String, Counted> copy(dictionary);
    // The copy gets an entry for "b" and a new pointer in its own entry for "a"; the original must
    // notice neither.
    copy.set("b", &b);
    copy.set("a", &b);
    EXPECT_EQ(dictionary.count(), 1);
    EXPECT_EQ(dictionary.find("a"), &a);
    EXPECT_EQ(copy.find("a"), &b);

    dictionary = copy;
    EXPECT_EQ(dictionary.count(), 2);
    EXPECT_EQ(dictionary.find("b"), &b);
    // A self-assignment through a reference: emptying the target before copying would lose both
    // entries.
    const Dictionary<String, Counted> &same = dictionary;
    dictionary = same;
    EXPECT_EQ(dictionary.count(), 2);
}

TEST_F(DictionaryTest, IterationVisitsEveryEntryOnce)
{
    Dictionary<String, Counted> dictionary(hashString);
    Counted value(0);
    std::set<std::string> expected;
    for (int i = 0; i < 50; i++) {
        std::string key = "k" + std::to_string(i);
        dictionary.set(String(key.c_str()), &value);
        expected.insert(key);
    }
    // A multiset keeps duplicates, so an entry visited twice makes the comparison fail where a set
    // would hide it.
    std::multiset<std::string> seen;
    DictIter<String, Counted> it(dictionary);
    for (auto entry = it.current(); entry; entry = it.next()) seen.insert(entry->key.text());
    EXPECT_EQ(seen, std::multiset<std::string>(expected.begin(), expected.end()));
}

// Many insertions and removals of keys from a small range, so that runs form, wrap around and
// are closed again: every key the reference still holds must be found with its value.
TEST(ValueDict, AgreesWithUnorderedMapThroughInsertsAndRemovals)
{
    // The fixed seed repeats the same steps on each run, so the step and key in a failure text can
    // be reached again.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> keys(0, 300);
    // About one step in three removes a key, the others insert or overwrite it. With only 301
    // different keys the same ones come and go many times.
    std::uniform_int_distribution<int> action(0, 2);
    ValueDict<int, int> dictionary(hashInteger<int>, 0);
    std::unordered_map<int, int> reference;

    for (int step = 0; step < 20000; step++) {
        int key = keys(random);
        if (action(random) == 0) {
            // Both sides must also agree on whether the key was there at all.
            EXPECT_EQ(dictionary.remove(key), reference.erase(key) == 1);
        } else {
            dictionary.set(key, step);
            reference[key] = step;
        }
        ASSERT_EQ(dictionary.count(), static_cast<int>(reference.size()));
        // A full comparison takes 301 lookups, so it runs at every 500th step and at each of the
        // last 99, while the count above is compared every time.
        if (step % 500 == 0 || step > 19900) {
            for (int probe = 0; probe <= 300; probe++) {
                auto expected = reference.find(probe);
                int *found = dictionary.find(probe);
                if (expected == reference.end()) {
                    ASSERT_EQ(found, nullptr) << "step " << step << " key " << probe;
                } else {
                    ASSERT_NE(found, nullptr) << "step " << step << " key " << probe;
                    ASSERT_EQ(*found, expected->second);
                }
            }
        }
    }
    // emplace() reports false for a key it already holds, so an entry visited twice fails in the
    // loop and a missed one fails in the comparison after it.
    std::map<int, int> seen;
    ValueDictIter<int, int> it(dictionary);
    for (auto entry = it.current(); entry; entry = it.next())
        EXPECT_TRUE(seen.emplace(entry->key, entry->value).second);
    EXPECT_EQ(seen, (std::map<int, int>(reference.begin(), reference.end())));
}

TEST(ValueDict, CopyAndEquality)
{
    ValueDict<String, int> levels(hashString);
    levels.set("ALL", 9);
    levels.set("orb", 3);
    ValueDict<String, int> copy(levels);
    copy.set("orb", 4);
    EXPECT_EQ(*levels.find("orb"), 3);
    EXPECT_EQ(*copy.find("orb"), 4);
    // Equality compares keys only.
    EXPECT_TRUE(copy == levels);
    copy.remove("ALL");
    EXPECT_FALSE(copy == levels);
    levels = copy;
    // Assignment replaces the content and does not merge it, so "ALL", which the copy had lost,
    // disappears here too.
    EXPECT_EQ(levels.count(), 1);
    EXPECT_EQ(levels.find("ALL"), nullptr);
}

TEST(ValueSet, KeepsOneCopyOfEachValue)
{
    ValueSet<String> set(hashString);
    String text("shared");
    EXPECT_TRUE(set.insert(text));
    EXPECT_FALSE(set.insert(String("shared")));
    EXPECT_TRUE(set.insert("other"));
    EXPECT_TRUE(set.contains("shared"));
    EXPECT_EQ(set.count(), 2);
    // The texts are equal but the addresses differ, because the set holds a String of its own and
    // not the caller's.
    EXPECT_NE(set.find("shared"), &text);

    ValueSet<String> copy(set);
    EXPECT_TRUE(copy.remove("shared"));
    EXPECT_FALSE(copy.remove("shared"));
    EXPECT_TRUE(set.contains("shared"));

    std::multiset<std::string> seen;
    ValueSetIter<String> it(set);
    for (const String *element = it.current(); element; element = it.next()) seen.insert(element->text());
    EXPECT_EQ(seen, (std::multiset<std::string>{"other", "shared"}));
}

TEST(HashFunctions, StandardHashes)
{
    EXPECT_EQ(hashString(""), 12798u);
    // An empty text gives the start value 12798; one character multiplies that by 33 and adds its
    // code, here 422334 + 97 = 422431.
    EXPECT_EQ(hashString("a"), 12798u * 33 + 'a');
    EXPECT_EQ(hashStringNoCase("MiXeD Case"), hashString("mixed case"));
    EXPECT_NE(hashString("MiXeD Case"), hashString("mixed case"));
    EXPECT_EQ(hashInteger(-1), 0xFFFFFFFFu);
    EXPECT_EQ(hashInteger(7u), 7u);
    // The address is only hashed, never dereferenced. The hash is a quarter of it: 0x1000 becomes
    // 0x400.
    int *pointer = reinterpret_cast<int *>(0x1000);
    EXPECT_EQ(hashPointer(pointer), 0x400u);
}

TEST(HashFunctions, CaseInsensitiveKeysFindEachOther)
{
    // The comparison and the hash have to ignore case together. If equal keys had different
    // hashes, a lookup could search in the wrong place and miss the entry.
    struct NoCaseKey : String {
        using String::String;
        bool operator==(const NoCaseKey &other) const { return strcasecmp(text(), other.text()) == 0; }
    };
    ValueDict<NoCaseKey, int> dictionary([](const NoCaseKey &key) { return hashStringNoCase(key); });
    dictionary.set("ReadMe.TXT", 1);
    ASSERT_NE(dictionary.find("readme.txt"), nullptr);
    EXPECT_EQ(*dictionary.find("README.TXT"), 1);
}

}  // namespace
}  // namespace pim
