#pragma once

// The notifier's backend while no toolkit loop runs: each Tcl wait is one poll() over the
// watched descriptors and a wake-up descriptor. Tcl hands every wait the time to its next
// timer, so the timer needs nothing of its own here.

#include "gui/core/notifierbackend.h"

#include <map>

namespace pim {

class PollNotifierBackend : public NotifierBackend {
public:
    PollNotifierBackend();
    ~PollNotifierBackend() override;
    PollNotifierBackend(const PollNotifierBackend &) = delete;
    PollNotifierBackend &operator=(const PollNotifierBackend &) = delete;

    bool servesTclFromItsLoop() const override;
    void armTimer(int milliseconds) override;
    void stopTimer() override;
    void waitForEvents(int limitMilliseconds) override;
    void watch(int fd, int mask, bool enabled) override;
    void unwatch(int fd) override;
    void setEnabled(int fd, bool enabled) override;
    void wakeUp() override;

private:
    struct Watch {
        int mask = 0;
        bool enabled = true;
    };

    void drainWakeUps();

    std::map<int, Watch> watches_;
    int wakeFd_ = -1;
};

}  // namespace pim
