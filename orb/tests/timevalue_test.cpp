/*
 * Checks that time values are kept in one normal form, so that equal times compare equal.
 */
#include "orb/tests/socketfixture.h"
#include "orb/transport/timevalue.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(TimeValueTest, ValuesAreNormalised)
{
    EXPECT_TIME_EQ(makeTime(1, 2500000), makeTime(3, 500000));
    EXPECT_TIME_EQ(makeTime(2, -1), makeTime(1, 999999));
    // Both parts share one sign: -2 s plus 1 us is -1.999999 s.
    EXPECT_TIME_EQ(makeTime(-2, 1), makeTime(-1, -999999));
    EXPECT_TIME_EQ(makeTime(5) - makeTime(2), makeTime(3));
    EXPECT_TIME_EQ(millisecondsToTime(2500), makeTime(2, 500000));
    EXPECT_TRUE(makeTime(1, 5) < makeTime(1, 6));
    // Rounds up, so 1 us still waits.
    EXPECT_EQ(timeToMilliseconds(makeTime(0, 1)), 1);
    EXPECT_EQ(timeToMilliseconds(makeTime(-1)), 0);
}

}  // namespace
}  // namespace pim
