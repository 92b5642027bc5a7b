/*
 * Checks the byte layout of dates, locations, path names and version numbers both ways, by
 * decoding one hand-written record and comparing freshly encoded values with expected bytes.
 */
#include "orb/wire/foundationstreaming.h"

#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using wire::hex;

TEST(FoundationStreamingTest, ValueTypesOnTheWire)
{
    wire::ClearMessages clean;
    // Date 16, an empty location, a path with an empty directory, a long version text.
    auto bytes = hex("00000010 00000000 00000000 00000001 61000000 00000003 74787400"
                     "00000017 312e322e332e342e352e362e372e382e392e31302e310000");
    MemRecStream in(1);
    // The mark sets the last-fragment bit and gives 0x38 = 56 bytes: date 4, location 4, path 20,
    // version 28.
    wire::load(in, wire::concat(hex("80000038"), bytes));
    in.skipRecord();
    Date date;
    // Starts non-empty to show that an empty text replaces the old value with ".".
    Location location("old");
    PathName path;
    VersionNumber version;
    in >> date >> location >> path >> version;
    ASSERT_EQ(in.error(), 0);
    EXPECT_EQ(date.seconds(), 16);
    EXPECT_EQ(location, ".");
    EXPECT_EQ(path.directory(), ".");
    EXPECT_EQ(path.name(), "a");
    EXPECT_EQ(path.extension(), "txt");
    // The wire holds 22 characters, ending in ".10.1"; the first 20 are kept.
    EXPECT_EQ(version.text(), "1.2.3.4.5.6.7.8.9.10");
    EXPECT_EQ(version.text().length(), 20u);

    MemRecStream out(0);
    out << Date(16) << Location("/tmp") << PathName(Location("/d"), "n", "e") << VersionNumber("1.2");
    out.endRecord();
    EXPECT_EQ(wire::content(out), hex("8000002c 00000010 00000004 2f746d70 00000002 2f640000"
                                      "00000001 6e000000 00000001 65000000 00000003 312e3200"));
}

}  // namespace
}  // namespace pim
