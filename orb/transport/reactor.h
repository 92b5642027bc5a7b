#pragma once

// The broker's event demultiplexer: handlers registered for socket handles are called when
// their sockets are ready, timers expire in order, and registered signals reach their
// handlers. Everything runs on the program's one thread; the waits use poll, so the number of
// handles is not limited. Handlers may add, cancel or close from inside a dispatch; signals are
// only recorded when they arrive and reach their handlers from the reactor's own loop.

#include "foundation/containers/dictionary.h"
#include "orb/transport/event_handler.h"
#include "orb/transport/handleset.h"
#include "orb/transport/timer_queue.h"

#include <sys/time.h>

#include <memory>
#include <unordered_map>

namespace pim {

class Reactor {
public:
    // Signal numbers the table serves.
    static constexpr int firstSignal = 1;
    static constexpr int lastSignal = 22;

    // Prints "Reactor::open" when opening fails.
    Reactor();
    Reactor(const Reactor &) = delete;
    Reactor &operator=(const Reactor &) = delete;
    // Unregisters every handle, telling its handler, and drops the pending timers.
    virtual ~Reactor();

    // The size is not used: the handle sets grow as needed. 0.
    virtual int open(int size = 256, int restart = 0);
    virtual int close();

    virtual int addSignalHandler(int signalNumber, Event_Handler *handler, Event_Handler **old = nullptr);
    virtual int addHandler(Event_Handler *handler, int mask);
    virtual int dropSignalHandler(int signalNumber);
    virtual int dropHandler(Event_Handler *handler, int mask);
    virtual int activateHandler(Event_Handler *handler);
    virtual int deactivateHandler(Event_Handler *handler);
    virtual int getSignalHandler(int signalNumber, Event_Handler **handler);

    // A timer expiring at now + delay, then every interval when the interval is not zero.
    // 0, or -1 when no node could be made.
    virtual int startTimer(Event_Handler *handler, const void *argument, const timeval &delay, const timeval &interval);
    // Removes the handler's first timer.
    virtual int stopTimer(Event_Handler *handler);

    // One round of waiting and dispatching, without a time limit.
    virtual int runEvents();
    // One round of at most maxWait; afterwards maxWait holds the time left (zero when the
    // round took the whole of it).
    virtual int runEvents(timeval &maxWait);
    // A change of the handler sets during a wait makes the wait return -1 (EINTR) instead of
    // dispatching stale ready sets.
    virtual int interruptWait();

    virtual int addHandle(int handle, Event_Handler *handler, int mask);
    virtual int dropHandle(int handle, int mask);
    virtual int findHandler(int handle, int mask, Event_Handler **handler = nullptr) const;
    virtual int findSignalHandler(int signalNumber, Event_Handler **handler = nullptr) const;
    virtual int runEventsFor(const timeval *maxWait);
    // Takes the handle out of the sets and keeps its registration.
    virtual int deactivateHandle(int handle);
    // Puts the handle back in the sets it was registered for, once each.
    virtual int activateHandle(int handle);
    // The wait before the next timer, at most maxWait; null means no limit.
    virtual const timeval *nextTimeout(const timeval *maxWait);
    virtual int dispatchReady(HandleSet &read, HandleSet &write, HandleSet &exception);
    virtual int waitReady(HandleSet &read, HandleSet &write, HandleSet &exception, const timeval *maxWait);
    virtual int recoverWait();
    virtual int purgeBadHandles();

    const Timer_Queue *timers() const { return timers_.get(); }
    const HandleSet &readSet() const { return readSet_; }
    const HandleSet &writeSet() const { return writeSet_; }
    const HandleSet &exceptionSet() const { return exceptionSet_; }

    // Whether a registered signal arrived since the flag was last cleared.
    static bool signalReceived();
    static void clearSignalReceived();
    // Calls the handlers of the signals that arrived since the last call; every round of
    // waiting ends with it.
    static void dispatchSignals();

private:
    static std::uint32_t hashHandle(const int &handle) { return static_cast<std::uint32_t>(handle); }
    int pollSets(HandleSet &read, HandleSet &write, HandleSet &exception, const timeval *timeout);
    // Whether the handle is still registered with this handler and in the set.
    bool stillServes(int handle, Event_Handler *handler, const HandleSet &set) const;
    void dispatchSet(HandleSet &ready, const HandleSet &registered, int (Event_Handler::*call)(int), int mask);
    // What the handle is registered for and still in a set for.
    int remainingMask(int handle) const;

    int restart_ = 0;
    bool waiting_ = false;
    bool notified_ = false;
    // Shared with a running expiry, so that a handler that closes or reopens the reactor does
    // not free the queue under it.
    std::shared_ptr<Timer_Queue> timers_;
    Dictionary<int, Event_Handler> handlers_{hashHandle, 2};
    // The mask each handle was registered for, which activateHandle restores.
    std::unordered_map<int, int> registered_;
    HandleSet readSet_;
    HandleSet writeSet_;
    HandleSet exceptionSet_;
};

}  // namespace pim
