#include "platform/registrystore.h"

#include "foundation/userinfo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pim {
namespace {

class RegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/registrystore-XXXXXX";
        base = ::mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(base); }

    RegistryStore::Value text(const char *t)
    {
        RegistryStore::Value value;
        value.text = t;
        return value;
    }

    std::string base;
};

TEST_F(RegistryStoreTest, ValuesRoundTripWithAwkwardCharactersAndKinds)
{
    RegistryStore store(base);
    ASSERT_EQ(store.createKey("HKEY_CURRENT_USER", "Software\\Pim\\Settings"), 0);
    const char *awkward = "tab\there\nnew line \\ back\\slash";
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "na\tme", text(awkward)), 0);
    RegistryStore::Value number;
    number.kind = RegistryStore::Kind::Number;
    number.number = -42;
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", number), 0);
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "(Default)", text("unnamed")), 0);
    // Replacing keeps one value of the name.
    ASSERT_EQ(store.setValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", text("now text")), 0);

    RegistryStore reopened(base);
    RegistryStore::Value read;
    ASSERT_EQ(reopened.getValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "na\tme", read), 0);
    EXPECT_EQ(read.kind, RegistryStore::Kind::String);
    EXPECT_EQ(read.text, awkward);
    ASSERT_EQ(reopened.getValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings", "count", read), 0);
    EXPECT_EQ(read.text, "now text");
    ASSERT_EQ(reopened.getValue("HKEY_CURRENT_USER", "Software\\Pim\\Settings\\", "(Default)", read), 0);
    EXPECT_EQ(read.text, "unnamed");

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
    EXPECT_EQ(store.getValue("HKEY_USERS", "present", "x", read), ENOENT);
    // The roots hold values without being created.
    EXPECT_EQ(store.setValue("HKEY_DYN_DATA", "", "x", text("v")), 0);

    for (const char *key : {"..", "a\\..\\..\\b", ".", "a/b", "../outside"}) {
        EXPECT_EQ(store.createKey("HKEY_USERS", key), EINVAL) << key;
        EXPECT_EQ(store.setValue("HKEY_USERS", key, "x", text("v")), EINVAL) << key;
    }
    EXPECT_EQ(store.createKey("hkey_users", "a"), EINVAL);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(base).parent_path() / "outside"));
}

TEST_F(RegistryStoreTest, DeleteRemovesALeafKeyOnly)
{
    RegistryStore store(base);
    ASSERT_EQ(store.createKey("HKEY_CLASSES_ROOT", "a\\b"), 0);
    ASSERT_EQ(store.setValue("HKEY_CLASSES_ROOT", "a\\b", "v", text("1")), 0);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a"), ENOTEMPTY);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a\\b"), 0);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a\\b"), ENOENT);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", "a"), 0);
    EXPECT_EQ(store.deleteKey("HKEY_CLASSES_ROOT", ""), EINVAL);
    // A key made again starts without the old values.
    ASSERT_EQ(store.createKey("HKEY_CLASSES_ROOT", "a\\b"), 0);
    RegistryStore::Value read;
    EXPECT_EQ(store.getValue("HKEY_CLASSES_ROOT", "a\\b", "v", read), ENOENT);
}

TEST(RegistryStoreDirectory, FollowsXdgConfigHome)
{
    const char *saved = std::getenv("XDG_CONFIG_HOME");
    std::string restore = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere", 1);
    EXPECT_EQ(RegistryStore::defaultDirectory(), "/somewhere/pim/registry");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    const char *home = std::getenv("HOME");
    const std::string expectedHome = home && *home ? home : accountHomeDirectory().text();
    EXPECT_EQ(RegistryStore::defaultDirectory(), expectedHome + "/.config/pim/registry");
    if (saved) ::setenv("XDG_CONFIG_HOME", restore.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace pim
