/*
 * Checks the host and user lookups against what the running system reports, so most expected
 * values come from gethostname, the id program and HOME. The host test accepts both outcomes of
 * name resolution, and the home test is skipped where HOME is missing or empty. The mode-suffix
 * test works from a fixed table.
 */
#include "foundation/configuration/q5_host.h"
#include "foundation/configuration/userinfo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace pim {
namespace {

TEST(Q5_Host, NameIsTheSystemsAndLowerCaseWhenItResolves)
{
    Q5_Host host;
    // The array starts zeroed and gethostname gets one byte less than its size, so the name ends
    // in a NUL even when it fills the space.
    char system[513] = {};
    ASSERT_EQ(gethostname(system, sizeof system - 1), 0);
    ASSERT_NE(host.name(), nullptr);
    EXPECT_EQ(strcasecmp(host.name(), system), 0);
    if (host.address() != 0) {
        for (const char *c = host.name(); *c; ++c)
            EXPECT_FALSE(std::isupper(static_cast<unsigned char>(*c))) << host.name();
    } else {
        EXPECT_STREQ(host.name(), system) << "an unresolved name stays as the system gave it";
    }
    Q5_Host copy = host;
    EXPECT_STREQ(copy.name(), host.name());
    EXPECT_EQ(copy.address(), host.address());
}

// The login name as another program tells it, so the test does not restate the lookup.
std::string loginNameFromId()
{
    std::string name;
    if (std::FILE *id = popen("id -un", "r")) {
        char line[256] = {};
        // fgets keeps the line end, which the loop below trims; without output from id the name
        // stays empty and the test stops at its ASSERT_FALSE.
        if (std::fgets(line, sizeof line, id)) name = line;
        pclose(id);
    }
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name;
}

TEST(UserInfo, UserNameIsTheLowerCaseLoginAndTheRealNameTheSame)
{
    std::string expected = loginNameFromId();
    ASSERT_FALSE(expected.empty());
    for (char &c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(getUserName(), expected.c_str());
    EXPECT_EQ(getRealName(), getUserName());
    EXPECT_EQ(&getUserName(), &getUserName()) << "looked up once and kept";
}

TEST(UserInfo, HomeDirectoryComesFromHome)
{
    const char *home = std::getenv("HOME");
    if (!home || !*home) GTEST_SKIP() << "HOME is not set";
    EXPECT_EQ(getHomeDir(), home);
}

// An unknown suffix such as ;XX stays part of the value, and null gives an empty text.
TEST(UserInfo, ModeSuffixesAreStrippedFromConfigurationValues)
{
    struct Case {
        const char *value, *stripped;
    } cases[] = {
        {"/opt/pim;RW", "/opt/pim"},
        {"/opt/pim;RO", "/opt/pim"},
        {"/opt/pim;PW", "/opt/pim"},
        {"/opt/pim", "/opt/pim"},
        {"/opt/pim;XX", "/opt/pim;XX"},
        {";RW", ""},
        {nullptr, ""},
    };
    for (const Case &c : cases) EXPECT_EQ(withoutModeSuffix(c.value), c.stripped) << (c.value ? c.value : "null");
}

}  // namespace
}  // namespace pim
