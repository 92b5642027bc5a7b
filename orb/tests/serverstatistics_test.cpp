/*
 * Encodes a ServerStatistics with one process entry into a record stream, copies the bytes into a
 * second stream and decodes them there, so both stream operators must agree on field order and
 * entry count.
 */
#include "orb/services/serverstatistics.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/memrecstream.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(ServerStatisticsTest, RoundTrip)
{
    wire::ClearMessages clean;
    ServerStatistics s;
    s.name = "srv";
    s.processes.elementAt(0, 1).first = "p";
    MemRecStream out(0);
    out << s;
    out.endRecord();
    MemRecStream in(1);
    wire::load(in, wire::content(out));
    in.skipRecord();
    ServerStatistics read;
    in >> read;
    ASSERT_EQ(in.error(), 0);
    EXPECT_EQ(read.name, "srv");
    ASSERT_EQ(read.processes.count(), 1);
    // The number was never set, so -1 must survive the trip.
    EXPECT_EQ(read.processes.elementAt(0).number, -1);
    EXPECT_EQ(read.processes.elementAt(0).first, "p");
}

}  // namespace
}  // namespace pim
