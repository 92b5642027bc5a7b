/*
 * Does arithmetic and comparison on timeval values and converts them to and from milliseconds.
 * Sums, differences and newly made times pass through one normalising step, and the comparisons
 * rely on it: they look at the seconds first and at the microseconds only when the seconds are
 * equal.
 */
#include "orb/transport/timevalue.h"

#include <climits>

namespace pim {

namespace {

constexpr long microsecondsPerSecond = 1000000;

}  // namespace

timeval normalised(timeval value)
{
    // Carries one second per pass: {1, 1500000} becomes {2, 500000}, and the mixed signs of {-1,
    // 200000} become {0, -800000}.
    while (value.tv_usec > microsecondsPerSecond - 1 || (value.tv_usec > 0 && value.tv_sec < 0)) {
        value.tv_usec -= microsecondsPerSecond;
        value.tv_sec += 1;
    }
    // The mirror case: {2, -300000} becomes {1, 700000}.
    while (value.tv_usec < -(microsecondsPerSecond - 1) || (value.tv_usec < 0 && value.tv_sec > 0)) {
        value.tv_usec += microsecondsPerSecond;
        value.tv_sec -= 1;
    }
    return value;
}

timeval operator+(const timeval &a, const timeval &b)
{
    return normalised(timeval{a.tv_sec + b.tv_sec, a.tv_usec + b.tv_usec});
}

timeval operator-(const timeval &a, const timeval &b)
{
    return normalised(timeval{a.tv_sec - b.tv_sec, a.tv_usec - b.tv_usec});
}

bool operator<(const timeval &a, const timeval &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_usec < b.tv_usec);
}

bool operator==(const timeval &a, const timeval &b)
{
    return a.tv_sec == b.tv_sec && a.tv_usec == b.tv_usec;
}

timeval makeTime(long seconds, long microseconds)
{
    return normalised(timeval{seconds, microseconds});
}

timeval millisecondsToTime(long milliseconds)
{
    // Division truncates towards zero, so both parts share a sign: -1500 gives {-1, -500000}.
    return makeTime(milliseconds / 1000, (milliseconds % 1000) * 1000);
}

int timeToMilliseconds(const timeval &value)
{
    if (value.tv_sec < 0 || (value.tv_sec == 0 && value.tv_usec <= 0)) return 0;
    // {1, 1} gives 1000 + 1000 / 1000 = 1001. The sum is formed in long long and capped at
    // INT_MAX.
    const long long ms = static_cast<long long>(value.tv_sec) * 1000 + (value.tv_usec + 999) / 1000;
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

const timeval &zeroTime()
{
    static const timeval zero{0, 0};
    return zero;
}

const timeval &currentTime()
{
    // One object serves every call, so a caller that needs an earlier time must copy it before
    // calling again.
    static timeval now;
    gettimeofday(&now, nullptr);
    return now;
}

}  // namespace pim
