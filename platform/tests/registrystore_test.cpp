/*
 * Exercises the registry store on real directories: values and their kinds, key paths and limits,
 * deletion, concurrent writers, the parsing of a values file and the default location. Most tests
 * use a fixture that gives them a temporary parent directory with the store one level below, so
 * they can look at the files the store leaves as well as at its return codes. Keys are created
 * before values are set, since setting a value does not create its key.
 */
#include "platform/registrystore.h"

#include "foundation/configuration/userinfo.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pim {
namespace {

class RegistryStoreTest : public ::testing::Test {
protected:
    // The store lies in a private directory of its own, so that anything a key name moved
    // outside the store would show there.
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/registrystore-XXXXXX";
        parent = ::mkdtemp(pattern);
        base = parent + "/store";
    }
    void TearDown() override { std::filesystem::remove_all(parent); }

    // Every directory entry below the store, as paths relative to it.
    std::vector<std::string> storeEntries() const
    {
        // The iterator gives entries in no fixed order, hence the sort before they are compared
        // with a written list. It does not skip names with a leading dot, so lock files are listed
        // too.
        std::vector<std::string> entries;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(base))
            entries.push_back(std::filesystem::relative(entry.path(), base).string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    // A string value; kind keeps its default of String.
    RegistryStore::Value text(const char *t)
    {
        RegistryStore::Value value;
        value.text = t;
        return value;
    }

    std::string parent, base;
};

TEST_F(RegistryStoreTest, ValuesRoundTripWithAwkwardCharactersAndKinds)
{
    RegistryStore store(base);
    ASSERT_EQ(store.createKey("HKEY_CURRENT_USER", "Software\\Pim\\Settings"), 0);
    // Tab and newline separate the fields and lines of a values file, and the backslash is there
    // to catch an escape that is not undone.
    const char *awkward = "tab\there\nnew line \\ back\\slash";
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "na\tme", text(awkward)), 0);
    RegistryStore::Value number;
    number.kind = RegistryStore::Kind::Number;
    number.number = -42;
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", number), 0);
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "(Default)", text("unnamed")), 0);
    // Replacing keeps one value of the name.
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", text("now text")), 0);

    // A second object on the same directory, so that what it reads has come from the files and not
    // from the first object.
    RegistryStore reopened(base);
    RegistryStore::Value read;
    ASSERT_EQ(reopened.getValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "na\tme", read), 0);
    EXPECT_EQ(read.kind, RegistryStore::Kind::String);
    EXPECT_EQ(read.text, awkward);
    ASSERT_EQ(reopened.getValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", read), 0);
    EXPECT_EQ(read.text, "now text");
    // A trailing backslash in the path still names the same key.
    ASSERT_EQ(reopened.getValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings\\", "(Default)", read), 0);
    EXPECT_EQ(read.text, "unnamed");

    // The value goes back from text to number, and the object opened earlier sees the change.
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", number), 0);
    ASSERT_EQ(reopened.getValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", read), 0);
    EXPECT_EQ(read.kind, RegistryStore::Kind::Number);
    EXPECT_EQ(read.number, -42);
}

TEST_F(RegistryStoreTest, KeysMustExistAndStayInsideTheStore)
{
    RegistryStore store(base);
    RegistryStore::Value read;
    EXPECT_EQ(store.getValue("HKEY_USERS", "missing", "x", read), ENOENT);
    EXPECT_EQ(store.setValue("HKEY_USERS", "missing", "x", text("v")), ENOENT);
    ASSERT_EQ(store.createKey("HKEY_USERS", "present"), 0);
    // A missing value in an existing key gives the same code as a missing key, so a caller cannot
    // tell the two apart by it.
    EXPECT_EQ(store.getValue("HKEY_USERS", "present", "x", read), ENOENT);
    // The roots hold values without being created.
    EXPECT_EQ(store.setValue("HKEY_DYN_DATA", "", "x", text("v")), 0);

    // Only the backslash separates names, so "a/b" is one name holding a slash, while "a\..\..\b"
    // is four names of which two are refused.
    for (const char *key : {"..", "a\\..\\..\\b", ".", "a/b", "../outside"}) {
        EXPECT_EQ(store.createKey("HKEY_USERS", key), EINVAL) << key;
        EXPECT_EQ(store.setValue("HKEY_USERS", key, "x", text("v")), EINVAL) << key;
    }
    EXPECT_EQ(store.createKey("hkey_users", "a"), EINVAL);
    // Lists the directory above the store, where a key that had climbed out would appear.
    std::vector<std::string> besideTheStore;
    for (const auto &entry : std::filesystem::directory_iterator(parent))
        besideTheStore.push_back(entry.path().filename().string());
    EXPECT_EQ(besideTheStore, std::vector<std::string>{"store"});
    // The key "present" was only created and read, so it has neither a lock nor a values file; the
    // root that took a value has both. The refused and failed calls left nothing behind.
    EXPECT_EQ(storeEntries(), (std::vector<std::string>{"HKEY_DYN_DATA", "HKEY_DYN_DATA/.lock", "HKEY_DYN_DATA/values",
                                                        "HKEY_USERS", "HKEY_USERS/keys", "HKEY_USERS/keys/present"}));
}

TEST_F(RegistryStoreTest, KeyNamesAreBoundedInLengthAndDepth)
{
    RegistryStore store(base);
    EXPECT_EQ(store.createKey("HKEY_USERS", std::string(255, 'n')), 0);
    EXPECT_EQ(store.createKey("HKEY_USERS", std::string(256, 'n')), ENAMETOOLONG);
    // Starts with one name and gains 511 in the loop, which makes 512, the deepest path allowed;
    // one more "\k" makes 513.
    std::string deep = "k";
    for (int part = 1; part < 512; ++part) deep += "\\k";
    EXPECT_NE(store.createKey("HKEY_USERS", deep + "\\k"), 0);
    EXPECT_EQ(store.createKey("HKEY_USERS", deep + "\\k"), ENAMETOOLONG);
    std::string huge = deep;
    for (int part = 0; part < 200000; ++part) huge += "\\k";
    // The key does not exist either, so ENAMETOOLONG instead of ENOENT shows that the path's
    // length is judged before the key is looked up.
    EXPECT_EQ(store.setValue("HKEY_USERS", huge, "v", text("x")), ENAMETOOLONG);
}

// Each writer must read the values file, add its value and write the whole file back. Without a
// lock around all of that, two processes could start from the same text and the later write would
// drop the other's value.
TEST_F(RegistryStoreTest, ConcurrentWritersOfOneKeyKeepEveryValue)
{
    RegistryStore store(base);
    ASSERT_EQ(store.createKey("HKEY_CURRENT_USER", "Shared"), 0);
    constexpr int writers = 4, valuesEach = 40;
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit on both ways out. Returning from the test body would run
        // TearDown in the child and delete the directory the others are still using.
        if (child == 0) {
            RegistryStore own(base);
            for (int index = 0; index < valuesEach; ++index) {
                std::string name = std::to_string(writer) + "-" + std::to_string(index);
                if (own.setValue("HKEY_CURRENT_USER", "Shared", name, text("v")) != 0) ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    // All the children are waited for before the values are counted, or late writes would be
    // missed. The exit status has a meaning only after a normal exit, so WIFEXITED is asked first.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    RegistryStore::Value read;
    int found = 0;
    for (int writer = 0; writer < writers; ++writer)
        for (int index = 0; index < valuesEach; ++index)
            found += store.getValue("HKEY_CURRENT_USER", "Shared", std::to_string(writer) + "-" + std::to_string(index),
                                    read) == 0;
    // Four writers with 40 distinct names each make 160 values.
    EXPECT_EQ(found, writers * valuesEach);
}

TEST(RegistryStoreValues, DamagedLinesAreLeftOutAndNumbersRead)
{
    std::vector<std::pair<std::string, RegistryStore::Value>> values;
    // Of the six lines, "broken", "s\tno-data" and the empty one lack the two tabs that make three
    // fields and are left out. The last line has an empty first field and empty data, and still
    // yields a value named "s".
    RegistryStore::parseValues("s\ta\tone\nbroken\nn\tcount\t-7\ns\tno-data\n\n\ts\t", values);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].first, "a");
    EXPECT_EQ(values[0].second.text, "one");
    EXPECT_EQ(values[1].second.kind, RegistryStore::Kind::Number);
    EXPECT_EQ(values[1].second.number, -7);
    EXPECT_EQ(values[2].first, "s");
}

TEST_F(RegistryStoreTest, DeleteRemovesALeafKeyOnly)
{
    RegistryStore store(base);
    ASSERT_EQ(store.createKey("HKEY_CLASSES_ROOT", "a\\b"), 0);
    ASSERT_EQ(store.setValue("HKEY_CLASSES_ROOT", "a\\b", "v", text("1")), 0);
    // The key "a" still holds "b", so keys have to be deleted from the leaf upwards.
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a"), ENOTEMPTY);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a\\b"), 0);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a\\b"), ENOENT);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a"), 0);
    // An empty path names the root itself, which cannot be deleted.
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", ""), EINVAL);
    // A key made again starts without the old values.
    ASSERT_EQ(store.createKey("HKEY_CLASSES_ROOT", "a\\b"), 0);
    RegistryStore::Value read;
    EXPECT_EQ(store.getValue("HKEY_CLASSES_ROOT", "a\\b", "v", read), ENOENT);
}

TEST(RegistryStoreDirectory, FollowsXdgConfigHome)
{
    const char *saved = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    std::string restore = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere", 1);
    EXPECT_EQ(RegistryStore::defaultDirectory(), "/somewhere/pim/registry");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    const char *home = std::getenv("HOME");
    // An unset or empty HOME falls back to the home directory of the account.
    const std::string expectedHome = home && *home ? home : accountHomeDirectory().text();
    EXPECT_EQ(RegistryStore::defaultDirectory(), expectedHome + "/.config/pim/registry");
    // A variable that was unset is removed again and not left empty, so later tests find the
    // environment as it was.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace pim
