/*
 * Checks the order in which a timer queue keeps and fires its timers, and what becomes of them
 * afterwards. Time is simply the value passed to expire, so nothing waits; handlers log the name
 * of each fired timer, and expiryOrder shows what is still queued.
 */
#include "orb/tests/socketfixture.h"
#include "orb/transport/timer_queue.h"

#include <gtest/gtest.h>

#include <memory>

namespace pim {
namespace {

using namespace pim::testing;

// Follows the next links from the head, which the queue owns, and only reads them.
std::vector<std::string> expiryOrder(const Timer_Queue &queue)
{
    std::vector<std::string> names;
    for (const Timer_Node *node = queue.head(); node; node = node->next.get())
        names.push_back(static_cast<const char *>(node->argument));
    return names;
}

TEST(TimerQueueTest, EqualExpiriesGoRightAfterTheHeadAndEarlierOnesBecomeTheHead)
{
    std::vector<std::string> log;
    RecordingHandler handler(&log);
    Timer_Queue queue;
    const timeval t = makeTime(100);
    queue.insert(std::make_unique<Timer_Node>(&handler, "head", t, zeroTime()));
    queue.insert(std::make_unique<Timer_Node>(&handler, "later", makeTime(200), zeroTime()));
    queue.insert(std::make_unique<Timer_Node>(&handler, "older", t, zeroTime()));
    // Goes between "head" and "older", since a timer with the head's expiry is placed directly
    // behind the head.
    queue.insert(std::make_unique<Timer_Node>(&handler, "newest", t, zeroTime()));
    queue.insert(std::make_unique<Timer_Node>(&handler, "earliest", makeTime(50), zeroTime()));
    EXPECT_EQ(expiryOrder(queue), (std::vector<std::string>{"earliest", "head", "newest", "older", "later"}));

    // Timers due at exactly 100 count as expired; with a zero interval they are not queued again.
    queue.expire(makeTime(100));
    EXPECT_EQ(log, (std::vector<std::string>{"earliest", "head", "newest", "older"}));
    EXPECT_EQ(expiryOrder(queue), std::vector<std::string>{"later"});
    EXPECT_TRUE(queue.cancel(&handler));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(TimerQueueTest, PeriodicTimersAreRescheduledAndMinusOneCancelsOnlyThatTimer)
{
    std::vector<std::string> log;
    RecordingHandler keeps(&log, 0);
    RecordingHandler quits(&log, -1);
    Timer_Queue queue;
    queue.insert(std::make_unique<Timer_Node>(&keeps, "periodic", makeTime(10), makeTime(10)));
    queue.insert(std::make_unique<Timer_Node>(&quits, "other of quits", makeTime(1000), zeroTime()));
    // Its handler answers -1, so this timer is not rescheduled for 15, while the handler's other
    // timer at 1000 stays.
    queue.insert(std::make_unique<Timer_Node>(&quits, "quitting", makeTime(10), makeTime(5)));

    queue.expire(makeTime(10));
    EXPECT_EQ(log, (std::vector<std::string>{"periodic", "quitting"}));
    // The periodic timer runs again 10 s after it fired; the quitting one is gone, and so is
    // none of the other timers of its handler.
    EXPECT_EQ(expiryOrder(queue), (std::vector<std::string>{"periodic", "other of quits"}));
    // Fired at 10 with an interval of 10, so it is due again at 20.
    EXPECT_TIME_EQ(queue.head()->expiry, makeTime(20));
}

}  // namespace
}  // namespace pim
