/*
 * Checks StopWatch against a clock moved by hand, so that exact milliseconds can be expected
 * without waiting. The watch reads fakeNow through fakeClock, and advanceMs moves it between
 * calls.
 */
#include "foundation/stopwatch.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

// The watch reads this clock, which the tests move by hand.
StopWatch::Reading fakeNow;

StopWatch::Reading fakeClock()
{
    return fakeNow;
}

void advanceMs(long milliseconds)
{
    // Carries full seconds so that microseconds stay below a million: 250000 plus 800 ms is
    // 1050000, which becomes one second more and 50000.
    fakeNow.microseconds += milliseconds * 1000;
    fakeNow.seconds += fakeNow.microseconds / 1000000;
    fakeNow.microseconds %= 1000000;
}

class StopWatchTest : public ::testing::Test {
protected:
    // fakeNow is global, so each case has to start from the same reading.
    void SetUp() override { fakeNow = {1000, 250000}; }
    StopWatch watch{fakeClock};
};

TEST_F(StopWatchTest, StopThenStartResumesTheTotal)
{
    watch.start();
    advanceMs(30);
    watch.stop();
    advanceMs(500);  // not counted: the watch is stopped
    watch.start();
    advanceMs(20);
    watch.stop();
    EXPECT_EQ(watch.elapsed(), 50);
    watch.stop();  // a second stop adds nothing
    EXPECT_EQ(watch.elapsed(), 50);
}

TEST_F(StopWatchTest, StartOnARunningWatchDiscardsTheTotal)
{
    watch.start();
    advanceMs(40);
    watch.start();
    advanceMs(15);
    watch.stop();
    EXPECT_EQ(watch.elapsed(), 15);
}

TEST_F(StopWatchTest, ElapsedOnARunningWatchNeverCountsTimeTwice)
{
    watch.start();
    advanceMs(10);
    // Reading while running must not add to a stored total, or the second reading would be 25
    // instead of 15.
    EXPECT_EQ(watch.elapsed(), 10);
    advanceMs(5);
    EXPECT_EQ(watch.elapsed(), 15);
    EXPECT_FALSE(watch.stopped());
}

TEST_F(StopWatchTest, LapAddsSinceStartWithoutMovingIt)
{
    watch.start();
    advanceMs(7);
    EXPECT_EQ(watch.lap(), 7);
    advanceMs(3);
    EXPECT_EQ(watch.lap(), 10);
}

TEST(StopWatchArithmetic, BorrowsASecondWhenMicrosecondsGoBack)
{
    // One second less 998500 microseconds is 1500 microseconds, cut down to 1 ms.
    EXPECT_EQ(StopWatch::millisecondsBetween({5, 999000}, {6, 500}), 1);
    EXPECT_EQ(StopWatch::millisecondsBetween({5, 100}, {7, 2100}), 2002);
    EXPECT_EQ(StopWatch::millisecondsBetween({5, 0}, {5, 999}), 0);
}

}  // namespace
}  // namespace pim
