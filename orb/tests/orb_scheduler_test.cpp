#include "orb/tests/socketfixture.h"
#include "orb/transport/orb_scheduler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/time.h>

namespace pim {
namespace {

using namespace pim::testing;

TEST(SchedulerTest, WaitReadableReportsDataAndTimeOut)
{
    LoopbackPair pair;
    ORB_Scheduler scheduler;
    EXPECT_EQ(scheduler.waitReadable(pair.client.getHandle(), zeroTime()), 0);
    ASSERT_EQ(sendAll(pair.peer, "z", 1, 0), 1);
    EXPECT_GT(scheduler.waitReadable(pair.client.getHandle(), makeTime(30)), 0);
    // A closed peer counts as readable, so the reader learns of it.
    char c;
    pair.client.receiveAll(&c, 1);
    pair.closePeer();
    EXPECT_GT(scheduler.waitReadable(pair.client.getHandle(), makeTime(30)), 0);
    const int closed = ::socket(AF_INET, SOCK_DGRAM, 0);
    ::close(closed);
    EXPECT_EQ(scheduler.waitReadable(closed, zeroTime()), -1);
}

void ignoreAlarm(int) {}

TEST(SchedulerTest, ACaughtSignalDoesNotEndTheWait)
{
    LoopbackPair pair;
    ORB_Scheduler scheduler;
    struct sigaction action {
    }, previous{};
    action.sa_handler = ignoreAlarm;
    sigaction(SIGALRM, &action, &previous);
    itimerval alarm{};
    alarm.it_value.tv_usec = 20000;
    setitimer(ITIMER_REAL, &alarm, nullptr);
    // The alarm interrupts the wait, which then runs out its time instead of failing.
    EXPECT_EQ(scheduler.waitReadable(pair.client.getHandle(), millisecondsToTime(200)), 0);
    sigaction(SIGALRM, &previous, nullptr);
}

}  // namespace
}  // namespace pim
