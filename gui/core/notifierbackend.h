#pragma once

// How the program's Tcl notifier waits: one backend at a time does the waiting, watches the
// descriptors and keeps Tcl's timer, while the notifier keeps what every backend shares (the
// file handlers, the timer request, the idle work). All calls come from the thread that runs
// Tcl, except wakeUp.

namespace pim {

class NotifierBackend {
public:
    virtual ~NotifierBackend() = default;

    // True when the backend's own loop runs while Tcl is not waiting and so must service
    // Tcl's events from outside; false when Tcl is always the one waiting.
    virtual bool servesTclFromItsLoop() const = 0;

    // Tcl's next timer is due in this many milliseconds; a later request replaces it.
    virtual void armTimer(int milliseconds) = 0;
    virtual void stopTimer() = 0;

    // Waits until a watched descriptor is ready, a wake-up arrives or the limit passes
    // (negative: no limit; zero: looks without blocking). Ready descriptors are reported
    // through TclNotifier::fileReady.
    virtual void waitForEvents(int limitMilliseconds) = 0;

    // Watches the descriptor for the Tcl mask (TCL_READABLE, TCL_WRITABLE, TCL_EXCEPTION),
    // replacing what it was watched for; a disabled descriptor is not reported until enabled.
    virtual void watch(int fd, int mask, bool enabled) = 0;
    virtual void unwatch(int fd) = 0;
    // Off while the descriptor's event waits in Tcl's queue, so a level-triggered source does
    // not report it again before Tcl handled it.
    virtual void setEnabled(int fd, bool enabled) = 0;

    // Ends a wait in progress, or the next one; safe from any thread.
    virtual void wakeUp() = 0;
};

}  // namespace pim
