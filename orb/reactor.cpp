/*
 * Waits for handles, timers and signals and calls the handlers registered for them. Registration
 * keeps one handler per handle and a set of handles for each kind of interest; runEvents polls
 * those sets, collects the ready handles in local sets, calls their handlers and then expires due
 * timers. Adding or dropping a handle during a wait makes that wait return -1 with EINTR. The
 * signal table and the arrival flag are shared by all reactors of the process.
 */
#include "orb/reactor.h"

#include "orb/event_handler.h"
#include "orb/timevalue.h"

#include <poll.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <vector>

namespace pim {

namespace {

Event_Handler *signalTable[Reactor::lastSignal + 1] = {};
// This type and volatile let the signal handler write the flag while ordinary code reads it.
volatile std::sig_atomic_t signalArrived = 0;

// Runs in signal context, so onSignal must keep to what is allowed there. A negative result clears
// only the table entry; the system handler stays installed, and later signals just set the flag.
void dispatchSignal(int signalNumber)
{
    signalArrived = 1;
    Event_Handler *handler = signalTable[signalNumber];
    if (handler && handler->onSignal(signalNumber) < 0)
        signalTable[signalNumber] = nullptr;
}

bool validSignal(int signalNumber)
{
    return signalNumber >= Reactor::firstSignal && signalNumber <= Reactor::lastSignal;
}

} // namespace

Reactor::Reactor()
{
    if (open(256, 0) != 0)
        std::perror("Reactor::open");
}

Reactor::~Reactor()
{
    close();
}

// A second call replaces the timer queue and so discards pending timers, while registered handles
// stay. A restart above 0 makes a wait resume after an interrupting signal; with 0 the wait fails
// with EINTR.
int Reactor::open(int size, int restart)
{
    restart_ = restart;
    timers_ = std::make_unique<Timer_Queue>();
    waiting_ = false;
    return 0;
}

int Reactor::close()
{
    // dropHandle removes entries from the table being walked, so the handles are collected first.
    std::vector<int> handles;
    DictIter<int, Event_Handler> walk(handlers_);
    for (auto *entry = walk.first(); entry; entry = walk.next())
        handles.push_back(entry->key);
    for (int handle : handles)
        dropHandle(handle, Event_Handler::all);
    timers_.reset();
    return 0;
}

int Reactor::addSignalHandler(int signalNumber, Event_Handler *handler, Event_Handler **old)
{
    if (!validSignal(signalNumber))
        return -1;
    if (old)
        *old = signalTable[signalNumber];
    // The table is filled before the system handler is installed, so the first signal already
    // finds its receiver.
    signalTable[signalNumber] = handler;
    struct sigaction action {};
    action.sa_handler = dispatchSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
    return 0;
}

int Reactor::addHandler(Event_Handler *handler, int mask)
{
    return addHandle(handler->getHandle(), handler, mask);
}

int Reactor::dropSignalHandler(int signalNumber)
{
    if (!validSignal(signalNumber))
        return -1;
    signalTable[signalNumber] = nullptr;
    std::signal(signalNumber, SIG_DFL);
    return 0;
}

int Reactor::dropHandler(Event_Handler *handler, int mask)
{
    return dropHandle(handler->getHandle(), mask);
}

int Reactor::activateHandler(Event_Handler *handler) { return activateHandle(handler->getHandle()); }

int Reactor::deactivateHandler(Event_Handler *handler) { return deactivateHandle(handler->getHandle()); }

int Reactor::getSignalHandler(int signalNumber, Event_Handler **handler)
{
    return findSignalHandler(signalNumber, handler);
}

int Reactor::startTimer(Event_Handler *handler, const void *argument, const timeval &delay, const timeval &interval)
{
    if (!timers_)
        return -1;
    // Expiry is stored as an absolute time: a delay of 2 s started at 100 s is due at 102 s.
    timers_->insert(std::make_unique<Timer_Node>(handler, argument, currentTime() + delay, interval));
    interruptWait();
    return 0;
}

int Reactor::stopTimer(Event_Handler *handler)
{
    if (timers_)
        timers_->cancel(handler);
    return 0;
}

int Reactor::runEvents() { return runEventsFor(nullptr); }

int Reactor::runEvents(timeval &maxWait)
{
    // The time spent includes the callbacks. With 5 s allowed and 2 s spent the caller gets 3 s
    // back; with 6 s spent it gets zero, not a negative time.
    const timeval started = currentTime();
    const int result = runEventsFor(&maxWait);
    const timeval spent = currentTime() - started;
    maxWait = spent < maxWait ? maxWait - spent : zeroTime();
    return result;
}

int Reactor::interruptWait()
{
    if (waiting_)
        notified_ = true;
    return 0;
}

int Reactor::addHandle(int handle, Event_Handler *handler, int mask)
{
    if (handle == -1)
        return -1;
    handlers_.set(handle, handler);
    // Interest only accumulates: registering output for a handle that already has input keeps
    // both.
    if (mask & Event_Handler::input)
        readSet_.add(handle);
    if (mask & Event_Handler::output)
        writeSet_.add(handle);
    if (mask & Event_Handler::exception)
        exceptionSet_.add(handle);
    return interruptWait();
}

int Reactor::dropHandle(int handle, int mask)
{
    Event_Handler *handler = handlers_.find(handle);
    if (!handler)
        return -1;
    if (mask & Event_Handler::input)
        readSet_.remove(handle);
    if (mask & Event_Handler::output)
        writeSet_.remove(handle);
    if (mask & Event_Handler::exception)
        exceptionSet_.remove(handle);
    // Called while the handle is still in the table; afterwards only the handle number is used
    // here, not the handler.
    handler->onClose(handle, mask);
    if (!readSet_.contains(handle) && !writeSet_.contains(handle) && !exceptionSet_.contains(handle))
        handlers_.remove(handle);
    return interruptWait();
}

int Reactor::findHandler(int handle, int mask, Event_Handler **handler) const
{
    Event_Handler *found = handlers_.find(handle);
    if (!found)
        return -1;
    if (((mask & Event_Handler::input) && !readSet_.contains(handle)) ||
        ((mask & Event_Handler::output) && !writeSet_.contains(handle)) ||
        ((mask & Event_Handler::exception) && !exceptionSet_.contains(handle)))
        return -1;
    if (handler)
        *handler = found;
    return 0;
}

int Reactor::findSignalHandler(int signalNumber, Event_Handler **handler) const
{
    if (!validSignal(signalNumber))
        return -1;
    if (handler)
        *handler = signalTable[signalNumber];
    return 0;
}

int Reactor::runEventsFor(const timeval *maxWait)
{
    HandleSet read, write, exception;
    if (waitReady(read, write, exception, maxWait) < 0)
        return -1;
    dispatchReady(read, write, exception);
    return 0;
}

int Reactor::deactivateHandle(int handle)
{
    if (!handlers_.find(handle))
        return -1;
    // The table entry stays, so activateHandle can turn the handle on again.
    readSet_.remove(handle);
    writeSet_.remove(handle);
    exceptionSet_.remove(handle);
    return 0;
}

int Reactor::activateHandle(int handle)
{
    if (!handlers_.find(handle))
        return -1;
    // Turns on all three interests, whatever mask the handle was registered with.
    readSet_.add(handle);
    writeSet_.add(handle);
    exceptionSet_.add(handle);
    return 0;
}

const timeval *Reactor::nextTimeout(const timeval *maxWait)
{
    static timeval result;
    if (!timers_ || timers_->isEmpty())
        return maxWait;
    const timeval expiry = timers_->head()->expiry;
    const timeval now = currentTime();
    if (!(now < expiry)) {
        result = zeroTime();
        return &result;
    }
    const timeval untilExpiry = expiry - now;
    // The earlier limit wins: with 5 s allowed, a timer due in 2 s gives 2 s and one due in 8 s
    // gives 5 s.
    if (maxWait && !(untilExpiry < *maxWait))
        return maxWait;
    result = untilExpiry;
    return &result;
}

int Reactor::dispatchReady(HandleSet &read, HandleSet &write, HandleSet &exception)
{
    while (!read.isEmpty()) {
        const int handle = read.first();
        // Looked up anew because an earlier callback may have dropped this handle. A handler that
        // returns above zero is called again at once, so it must still exist then.
        if (Event_Handler *handler = handlers_.find(handle)) {
            int result;
            while ((result = handler->onInput(handle)) > 0) {
            }
            if (result < 0)
                dropHandle(handle, Event_Handler::input);
        }
        read.remove(handle);
    }
    while (!write.isEmpty()) {
        const int handle = write.first();
        if (Event_Handler *handler = handlers_.find(handle))
            while (handler->onOutput(handle) > 0) {
            }
        write.remove(handle);
    }
    while (!exception.isEmpty()) {
        const int handle = exception.first();
        if (Event_Handler *handler = handlers_.find(handle))
            while (handler->onException(handle) > 0) {
            }
        exception.remove(handle);
    }
    if (timers_ && !timers_->isEmpty())
        timers_->expire(currentTime());
    return 0;
}

// One poll over the registered sets, reporting the ready handles as select would: a handle
// at end of file or in error is readable and writable. A handle that is not open fails the
// wait with EBADF, as select does.
int Reactor::pollSets(HandleSet &read, HandleSet &write, HandleSet &exception, const timeval *timeout)
{
    // Merging by handle gives poll one entry per descriptor, so a handle in the read and write
    // sets asks for POLLIN and POLLOUT together. It adds 2 to the count when both are ready.
    std::map<int, short> wanted;
    for (int handle : readSet_.handles())
        wanted[handle] |= POLLIN;
    for (int handle : writeSet_.handles())
        wanted[handle] |= POLLOUT;
    for (int handle : exceptionSet_.handles())
        wanted[handle] |= POLLPRI;
    std::vector<pollfd> polled;
    for (const auto &[handle, events] : wanted)
        polled.push_back(pollfd{handle, events, 0});
    const int result = ::poll(polled.data(), polled.size(), timeout ? timeToMilliseconds(*timeout) : -1);
    if (result < 0)
        return -1;
    int ready = 0;
    for (const pollfd &entry : polled) {
        if (entry.revents & POLLNVAL) {
            errno = EBADF;
            return -1;
        }
        const bool failed = entry.revents & (POLLERR | POLLHUP);
        if ((entry.events & POLLIN) && (failed || (entry.revents & POLLIN))) {
            read.add(entry.fd);
            ++ready;
        }
        if ((entry.events & POLLOUT) && (failed || (entry.revents & POLLOUT))) {
            write.add(entry.fd);
            ++ready;
        }
        if ((entry.events & POLLPRI) && (entry.revents & POLLPRI)) {
            exception.add(entry.fd);
            ++ready;
        }
    }
    return ready;
}

int Reactor::waitReady(HandleSet &read, HandleSet &write, HandleSet &exception, const timeval *maxWait)
{
    notified_ = false;
    waiting_ = true;
    int result;
    for (;;) {
        // A failed poll may have added some handles before it met a bad one.
        read.clear();
        write.clear();
        exception.clear();
        result = pollSets(read, write, exception, nextTimeout(maxWait));
        if (result >= 0 || recoverWait() <= 0)
            break;
    }
    waiting_ = false;
    // A registration change during the wait outranks ready handles; poll reports those again next
    // time, as long as their condition lasts.
    if (notified_) {
        errno = EINTR;
        return -1;
    }
    return result;
}

int Reactor::recoverWait()
{
    if (errno == EINTR)
        return restart_;
    if (errno == EBADF)
        return purgeBadHandles();
    return -1;
}

// Polls each handle alone without waiting to find those that are not open, and drops them. The 0
// ends the retry loop in waitReady, so the wait still fails; since a drop during a wait sets
// notified_, it fails with EINTR, and the next run goes on without the bad handles.
int Reactor::purgeBadHandles()
{
    std::vector<int> bad;
    DictIter<int, Event_Handler> walk(handlers_);
    for (auto *entry = walk.first(); entry; entry = walk.next()) {
        pollfd alone{entry->key, POLLIN, 0};
        if (entry->value && (::poll(&alone, 1, 0) < 0 || (alone.revents & POLLNVAL)))
            bad.push_back(entry->key);
    }
    for (int handle : bad)
        dropHandle(handle, Event_Handler::all);
    return 0;
}

bool Reactor::signalReceived() { return signalArrived != 0; }

void Reactor::clearSignalReceived() { signalArrived = 0; }

} // namespace pim
