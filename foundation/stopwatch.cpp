/*
 * Adds up intervals in milliseconds, read from a replaceable clock. stop() closes an interval
 * through lap(), and stopped_ then decides whether the next start() resumes the total or clears
 * it. That is why elapsed() can read a running watch with a stop and a start and keep its total.
 */
#include "foundation/stopwatch.h"

#include <time.h>

namespace pim {

StopWatch::StopWatch() : StopWatch(systemClock) {}

StopWatch::StopWatch(Clock clock) : clock_(clock) {}

void StopWatch::start()
{
    if (stopped_)
        stopped_ = false;
    else
        total_ = 0;
    start_ = clock_();
}

int StopWatch::lap()
{
    stopped_ = false;
    latest_ = clock_();
    int interval = millisecondsBetween(start_, latest_);
    total_ += interval;
    return interval;
}

void StopWatch::stop()
{
    if (stopped_) return;
    lap();
    stopped_ = true;
}

int StopWatch::elapsed()
{
    if (!stopped_) {
        stop();
        start();
    }
    return total_;
}

int StopWatch::millisecondsBetween(const Reading &from, const Reading &to)
{
    long microseconds = to.microseconds - from.microseconds;
    long toSeconds = to.seconds;
    // Borrows a second: from 1 s 900000 to 3 s 100000 the difference is -800000, which becomes
    // 200000 with 2 s left, giving 1200 ms.
    if (microseconds < 0) {
        microseconds += 1000000;
        --toSeconds;
    }
    return static_cast<int>(microseconds / 1000 + (toSeconds - from.seconds) * 1000);
}

// A monotonic clock, so that setting the system time cannot make an interval negative.
StopWatch::Reading StopWatch::systemClock()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Reading{static_cast<long>(now.tv_sec), static_cast<long>(now.tv_nsec / 1000)};
}

}  // namespace pim
