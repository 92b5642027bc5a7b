#pragma once

// The notifier's backend once the toolkit runs: Tcl's timer is a QTimer, its descriptors
// QSocketNotifiers, and a Tcl wait is one pass of Qt's loop, so Tcl and the windows are served
// by one loop. When the loop is about to block, Tcl's idle callbacks (`after idle`, the
// collector) and the application's idle work run; while idle work remains the loop does not
// sleep. Qt's own loop services Tcl's events while Tcl is not waiting.

#include "gui/core/notifierbackend.h"

#include <array>
#include <memory>
#include <unordered_map>

class QObject;
class QSocketNotifier;
class QTimer;

namespace pim {

class QtNotifier : public NotifierBackend {
public:
    // Right after the QApplication exists, with Tcl initialised and the notifier installed:
    // from now on Qt's loop waits for Tcl.
    static void takeOver();

    QtNotifier();
    ~QtNotifier() override;
    QtNotifier(const QtNotifier &) = delete;
    QtNotifier &operator=(const QtNotifier &) = delete;

    bool servesTclFromItsLoop() const override;
    void armTimer(int milliseconds) override;
    void stopTimer() override;
    void waitForEvents(int limitMilliseconds) override;
    void watch(int fd, int mask, bool enabled) override;
    void unwatch(int fd) override;
    void setEnabled(int fd, bool enabled) override;
    void wakeUp() override;

private:
    void serviceTcl();

    using Notifiers = std::array<std::unique_ptr<QSocketNotifier>, 3>;  // readable, writable, exception

    std::unique_ptr<QTimer> timer_;  // Tcl's next timer
    std::unique_ptr<QTimer> waitTimer_;  // ends a Tcl wait with a time limit
    std::unique_ptr<QObject> context_;  // keeps the dispatcher connection, takes wake-ups
    std::unordered_map<int, Notifiers> notifiers_;
    bool serviceSkipped_ = false;  // Tcl's own processing was under way
};

}  // namespace pim
