/*
 * Checks how Date formats, copies and orders points in time, and how VersionNumber strips, cuts
 * and compares version texts. The formatting tests change DATE_FORMAT and TZ in the environment of
 * the whole process, so their fixture records both before a test and puts them back after it. The
 * remaining tests need no such state.
 */
#include "foundation/date.h"
#include "foundation/versionnumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace pim {
namespace {

// Runs the test body with DATE_FORMAT and TZ set as given, and puts them back afterwards.
class DateFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        save("DATE_FORMAT", savedFormat_, hadFormat_);
        save("TZ", savedZone_, hadZone_);
        // A fixed zone makes the expected texts the same on every machine; tzset() makes the C
        // library take in the new TZ.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        restore("DATE_FORMAT", savedFormat_, hadFormat_);
        restore("TZ", savedZone_, hadZone_);
        tzset();
    }
    static void save(const char *name, std::string &value, bool &had)
    {
        const char *current = std::getenv(name);
        // An unset variable and an empty one both give an empty value, so had is what lets
        // restore() choose between unsetenv and setenv.
        had = current != nullptr;
        value = current ? current : "";
    }
    static void restore(const char *name, const std::string &value, bool had)
    {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    std::string savedFormat_, savedZone_;
    bool hadFormat_ = false, hadZone_ = false;
};

TEST_F(DateFormat, DefaultFormatUnlessDateFormatIsSetAndNotEmpty)
{
    unsetenv("DATE_FORMAT");
    EXPECT_EQ(Date(0).format(), "Thu Jan  1 00:00:00 1970");
    setenv("DATE_FORMAT", "", 1);
    EXPECT_EQ(Date::formatString(), "%a %b %e %H:%M:%S %Y");
    EXPECT_EQ(Date(0).format(), "Thu Jan  1 00:00:00 1970");
    setenv("DATE_FORMAT", "%Y-%m-%d %H:%M", 1);
    // One day, one hour and one minute after the epoch.
    EXPECT_EQ(Date(86400 + 3600 + 60).format(), "1970-01-02 01:01");
}

TEST_F(DateFormat, OverlongResultsGiveAnEmptyTextRatherThanOverrun)
{
    // Each %c gives 24 characters, so the result would be 60 + 48 = 108 long. It must come back
    // empty, not cut off.
    setenv("DATE_FORMAT", std::string(60, 'x').append("%c%c").c_str(), 1);
    EXPECT_EQ(Date(0).format(), "");
}

TEST(Date, CopiesOrdersAndNow)
{
    Date a(100);
    Date b = a;
    b = 200L;
    EXPECT_EQ(a.seconds(), 100);
    EXPECT_LT(a, b);
    EXPECT_EQ(Date(), Date(0));
    EXPECT_GT(Date::now().seconds(), 1700000000L);
}

TEST(VersionNumber, DropsWhiteSpaceAndKeepsTwentyCharacters)
{
    VersionNumber spaced(" 1. 2 .3 ");
    EXPECT_EQ(spaced.text(), "1.2.3");
    EXPECT_EQ(spaced.text().length(), 5u);
    VersionNumber longOne("1234567890.1234567890.12345");
    // The first component and its dot take 11 of the 20 characters, which leaves nine digits of
    // the second.
    EXPECT_EQ(longOne.text(), "1234567890.123456789");
    EXPECT_EQ(VersionNumber("\t1\n.0").text(), "1.0");
    EXPECT_EQ(VersionNumber(static_cast<const char *>(nullptr)).text(), "");
    VersionNumber assigned;
    assigned = spaced;
    EXPECT_EQ(assigned.text(), "1.2.3");
    assigned = assigned;
    EXPECT_EQ(assigned.text(), "1.2.3");
}

TEST(VersionNumber, OrdersComponentsByValue)
{
    // Neighbours are compared both ways. Components count as numbers, so 1.9 comes before 1.10,
    // and a version that merely has fewer components comes first, so 1.2 is less than 1.2.0.
    std::vector<std::string> ordered = {"", "1", "1.2", "1.2.0", "1.9", "1.10", "2", "2.a", "2.b", "10"};
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_LT(VersionNumber(ordered[i].c_str()), VersionNumber(ordered[i + 1].c_str()))
            << ordered[i] << " < " << ordered[i + 1];
        EXPECT_GT(VersionNumber(ordered[i + 1].c_str()), VersionNumber(ordered[i].c_str()));
    }
    EXPECT_EQ(VersionNumber("1.2"), VersionNumber(" 1.2"));
    // Both second components are worth 2, so the text decides, and "02" sorts before "2".
    EXPECT_NE(VersionNumber("1.02"), VersionNumber("1.2")) << "equal value, different text";
    EXPECT_LT(VersionNumber("1.02"), VersionNumber("1.2"));
}

}  // namespace
}  // namespace pim
