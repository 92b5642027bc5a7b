#pragma once

// Time values of the event loop: a timeval kept normalised, so that the microseconds always
// lie within one second and carry the sign of the seconds.

#include <sys/time.h>

namespace pim {

timeval normalised(timeval value);
timeval operator+(const timeval &a, const timeval &b);
timeval operator-(const timeval &a, const timeval &b);
// Seconds first, then microseconds.
bool operator<(const timeval &a, const timeval &b);
bool operator==(const timeval &a, const timeval &b);

timeval makeTime(long seconds, long microseconds = 0);
timeval millisecondsToTime(long milliseconds);
// Rounded up, so that a wait never ends before the time asked for; negative times give 0.
int timeToMilliseconds(const timeval &value);

const timeval &zeroTime();
// The time of day, read anew at each call.
const timeval &currentTime();

}  // namespace pim
