#pragma once

namespace pim {

// Elapsed milliseconds over one or more intervals. A later start() after stop() resumes
// and adds to the same total; start() on a running watch discards the total.
class StopWatch {
public:
    struct Reading {
        long seconds = 0;
        long microseconds = 0;
    };
    using Clock = Reading (*)();

    StopWatch();
    // Reads time from `clock`, which tests use to control it.
    explicit StopWatch(Clock clock);

    void start();
    // Adds the milliseconds since start() to the total and returns them; start stays.
    int lap();
    void stop();
    // The total; a running watch first takes in the interval so far and starts a new one,
    // so repeated calls never count time twice.
    int elapsed();
    bool stopped() const { return stopped_; }

    static int millisecondsBetween(const Reading &from, const Reading &to);
    static Reading systemClock();

private:
    Clock clock_;
    Reading start_;
    Reading latest_;
    bool stopped_ = false;
    int total_ = 0;
};

}  // namespace pim
