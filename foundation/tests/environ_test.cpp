/*
 * Checks the variable store behind Environ, which upper-cases names on set, carries changes over
 * to the process environment and tells its subscribers about them. The store is shared by the
 * tests of one process, so those that add variables here remove them again. Tests that need a
 * store built from a prepared environment run in a child process, where exit code 0 means success
 * and each other code names the check that failed.
 */
#include "foundation/configuration/environ.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace pim;

namespace {

// Records what it is told, as "set NAME" and "removed NAME".
class Recorder : public EnvironSubscriber {
public:
    // The object registers its own address, so the destructor has to take it back; otherwise later
    // changes would call a destroyed object.
    Recorder() { Environ::subscribe(this); }
    ~Recorder() override { Environ::unsubscribe(this); }
    void variableSet(const char *name) override { calls.push_back(std::string("set ") + name); }
    void variableRemoved(const char *name) override { calls.push_back(std::string("removed ") + name); }
    std::vector<std::string> calls;
};

std::vector<std::string> storeEntries()
{
    // Copying the entries into strings lets a caller change the store while it goes through the
    // result.
    std::vector<std::string> entries;
    EnvironIter iter;
    for (const char *entry = iter.first(); entry; entry = iter.next()) entries.push_back(entry);
    return entries;
}

bool storeHas(const std::string &entry)
{
    for (const std::string &e : storeEntries())
        if (e == entry) return true;
    return false;
}

TEST(Environ, ANameHoldingAnEqualsSignIsNeverExportedCut)
{
    Recorder recorder;
    // Joined as name=value, this would read as a variable Q5_CORPROLES__A whose value starts with
    // "B=". set() therefore has to refuse the whole name, with no entry and no notice; the empty
    // name below is refused too.
    Environ::set("Q5_corproles__A=B", "admin;PW");
    Environ::set("", "x");
    EXPECT_EQ(Environ::get("Q5_CORPROLES__A"), nullptr);
    EXPECT_EQ(std::getenv("Q5_CORPROLES__A"), nullptr);
    // Searches the whole entry, so the name is found wherever it stands in the text.
    for (const std::string &entry : storeEntries()) EXPECT_EQ(entry.find("Q5_CORPROLES__A"), std::string::npos);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST(Environ, SetUpperCasesNamesAndKeepsTheProcessEnvironmentInStep)
{
    Recorder recorder;
    Environ::set("pim_test_var", "one");
    EXPECT_STREQ(Environ::get("PIM_TEST_VAR"), "one");
    // get() upper-cases the name it is asked for, so both spellings lead to the same variable.
    EXPECT_STREQ(Environ::get("pim_test_var"), "one");
    EXPECT_STREQ(std::getenv("PIM_TEST_VAR"), "one");
    EXPECT_TRUE(storeHas("PIM_TEST_VAR=one"));

    // The same value again changes nothing and tells nobody.
    Environ::set("PIM_TEST_VAR", "one");
    Environ::set("PIM_TEST_VAR", "two");
    EXPECT_STREQ(std::getenv("PIM_TEST_VAR"), "two");

    Environ::unset("PIM_TEST_VAR");
    Environ::unset("PIM_TEST_VAR");
    EXPECT_EQ(Environ::get("PIM_TEST_VAR"), nullptr);
    EXPECT_EQ(std::getenv("PIM_TEST_VAR"), nullptr);
    // Five calls give three notices: repeating a value and removing an absent variable are both
    // silent.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"set PIM_TEST_VAR", "set PIM_TEST_VAR", "removed PIM_TEST_VAR"}));
}

TEST(Environ, UnsubscribedSubscribersAreNotTold)
{
    Recorder kept;
    {
        Recorder gone;
    }
    Environ::set("PIM_TEST_OTHER", "x");
    Environ::unset("PIM_TEST_OTHER");
    // One notice for the set and one for the unset; the subscriber that is gone must not disturb
    // those of the one that stayed.
    EXPECT_EQ(kept.calls.size(), 2u);
}

// These need a store built from an environment of their own, so each runs in a fresh process.
class EnvironFreshProcess : public ::testing::Test {
protected:
    // The threadsafe style runs the test program again for the child instead of only forking it,
    // so the child does not inherit a store that earlier tests have already built.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EnvironFreshProcess, InheritedSpellingsAndOddEntries)
{
    // The odd entries are planted before the store exists, since it is filled from the environment
    // at that moment. putenv() takes the string itself and not a copy, so it must be a literal
    // that lasts. The entry starting with '=' is visible to the first iterator but must be missing
    // from the store, like the marker. The two unsets at the end may give only one notice, with
    // the name in upper case.
    EXPECT_EXIT(
        {
            ::setenv("Pim_Mixed", "v", 1);
            ::putenv(const_cast<char *>("=C:=C:\\work"));
            ::setenv(Environ::markerName, "1", 1);
            // Before the store is built the iterator walks the library's own array.
            bool sawOdd = false;
            EnvironIter before;
            for (const char *e = before.first(); e; e = before.next())
                sawOdd = sawOdd || std::strcmp(e, "=C:=C:\\work") == 0;
            if (!sawOdd) std::exit(1);
            // Only the exact spelling finds a mixed-case name; unset takes it as written.
            if (Environ::get("Pim_Mixed") || !Environ::getExact("Pim_Mixed")) std::exit(2);
            for (const std::string &e : storeEntries())
                if (e[0] == '=' || e.rfind(Environ::markerName, 0) == 0) std::exit(3);
            Recorder recorder;
            Environ::unset("PIM_MIXED");
            Environ::unset("Pim_Mixed");
            if (Environ::getExact("Pim_Mixed") || std::getenv("Pim_Mixed")) std::exit(4);
            if (recorder.calls != std::vector<std::string>{"removed PIM_MIXED"}) std::exit(5);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EnvironFreshProcess, MarkerStandsForAnEmptyStore)
{
    // The names are collected first, because unsetting them during the walk would change what the
    // iterator goes through. Once the store is empty the marker must stand in the process
    // environment with the value 1, though the store does not list it. Setting ONLY must take the
    // marker away again and leave that single entry.
    EXPECT_EXIT(
        {
            ::unsetenv(Environ::markerName);
            std::vector<std::string> names;
            for (const std::string &e : storeEntries()) names.push_back(e.substr(0, e.find('=')));
            for (const std::string &name : names) Environ::unset(name.c_str());
            if (!storeEntries().empty()) std::exit(1);
            const char *marker = std::getenv(Environ::markerName);
            if (!marker || std::strcmp(marker, "1") != 0) std::exit(2);
            Environ::set("ONLY", "1");
            if (std::getenv(Environ::markerName) || storeEntries().size() != 1) std::exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
