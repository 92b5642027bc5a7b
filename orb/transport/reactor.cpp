/*
 * Waits with poll for sockets, timers and signals and calls the handlers registered for them. One
 * round of runEventsFor waits in waitReady, delivers pending signals, then serves the read, write
 * and exception sets and last the expired timers. Three handle sets say what is polled now, while
 * registered_ remembers what was asked for, so that a deactivated handle can be activated again.
 * Signals are only recorded when they arrive; their handlers run later, from the round. Handlers
 * may change the registrations during a round, so these are checked again before each call.
 */
#include "orb/transport/reactor.h"

#include "orb/transport/event_handler.h"
#include "orb/transport/timevalue.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <vector>

namespace pim {

namespace {

// Shared by all reactors of the process, as a signal has one disposition per process: a
// registration through one reactor replaces that made through another.
Event_Handler *signalTable[Reactor::lastSignal + 1] = {};
std::atomic<bool> signalArrived{false};
std::atomic<bool> signalPending[Reactor::lastSignal + 1] = {};
// The process signal handler writes a byte here, so that a wait that began just before the
// signal still wakes up; the read end is part of every wait once a signal is registered.
int wakeUpPipe[2] = {-1, -1};

// Runs inside the process signal handler: it only records, since a handler of ours may do
// anything that is not safe there.
void recordSignal(int signalNumber)
{
    // The interrupted code may be about to read errno, which the write below can change.
    const int savedErrno = errno;
    signalPending[signalNumber] = true;
    signalArrived = true;
    if (wakeUpPipe[1] != -1) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wakeUpPipe[1], &byte, 1);
    }
    errno = savedErrno;
}

void openWakeUpPipe()
{
    // Opened once and then kept. The pipe does not block: a full one cannot hold up the signal
    // handler, and draining ends when it is empty.
    if (wakeUpPipe[0] == -1 && ::pipe2(wakeUpPipe, O_NONBLOCK | O_CLOEXEC) == -1) wakeUpPipe[0] = wakeUpPipe[1] = -1;
}

void drainWakeUpPipe()
{
    char bytes[64];
    while (::read(wakeUpPipe[0], bytes, sizeof bytes) > 0) {}
}

bool validSignal(int signalNumber)
{
    return signalNumber >= Reactor::firstSignal && signalNumber <= Reactor::lastSignal;
}

}  // namespace

Reactor::Reactor()
{
    if (open(256, 0) != 0) std::perror("Reactor::open");
}

Reactor::~Reactor()
{
    close();
}

int Reactor::open(int size, int restart)
{
    restart_ = restart;
    // An expiry that is running on the old queue stops with it.
    if (timers_) timers_->clear();
    // dispatchReady may still hold the old queue, which lives until that expiry returns.
    timers_ = std::make_shared<Timer_Queue>();
    waiting_ = false;
    return 0;
}

int Reactor::close()
{
    std::vector<int> handles;
    // The keys are gathered first, because dropHandle removes entries from the table being walked.
    DictIter<int, Event_Handler> walk(handlers_);
    for (auto *entry = walk.first(); entry; entry = walk.next()) handles.push_back(entry->key);
    for (int handle : handles) {
        // A handle added twice is in a set twice; one drop must unregister it all the same.
        for (HandleSet *set : {&readSet_, &writeSet_, &exceptionSet_})
            while (set->occurrences(handle) > 1) set->remove(handle);
        dropHandle(handle, Event_Handler::all);
    }
    if (timers_) timers_->clear();
    timers_.reset();
    return 0;
}

int Reactor::addSignalHandler(int signalNumber, Event_Handler *handler, Event_Handler **old)
{
    if (!validSignal(signalNumber)) return -1;
    if (old) *old = signalTable[signalNumber];
    signalTable[signalNumber] = handler;
    // The pipe is there before the signal can be caught, so that the first signal already wakes a
    // wait.
    openWakeUpPipe();
    struct sigaction action {};
    action.sa_handler = recordSignal;
    // Blocking calls elsewhere in the program go on; the reactor's own wait wakes up anyway.
    action.sa_flags = SA_RESTART;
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
    if (!validSignal(signalNumber)) return -1;
    signalTable[signalNumber] = nullptr;
    // A signal recorded before the drop must not reach a handler registered later.
    signalPending[signalNumber] = false;
    std::signal(signalNumber, SIG_DFL);
    return 0;
}

int Reactor::dropHandler(Event_Handler *handler, int mask)
{
    return dropHandle(handler->getHandle(), mask);
}

int Reactor::activateHandler(Event_Handler *handler)
{
    return activateHandle(handler->getHandle());
}

int Reactor::deactivateHandler(Event_Handler *handler)
{
    return deactivateHandle(handler->getHandle());
}

int Reactor::getSignalHandler(int signalNumber, Event_Handler **handler)
{
    return findSignalHandler(signalNumber, handler);
}

int Reactor::startTimer(Event_Handler *handler, const void *argument, const timeval &delay, const timeval &interval)
{
    if (!timers_) return -1;
    // The expiry is an absolute time, so waiting in several rounds does not push it back.
    timers_->insert(std::make_unique<Timer_Node>(handler, argument, currentTime() + delay, interval));
    interruptWait();
    return 0;
}

int Reactor::stopTimer(Event_Handler *handler)
{
    if (timers_) timers_->cancel(handler);
    return 0;
}

int Reactor::runEvents()
{
    return runEventsFor(nullptr);
}

int Reactor::runEvents(timeval &maxWait)
{
    const timeval started = currentTime();
    const int result = runEventsFor(&maxWait);
    const timeval spent = currentTime() - started;
    // The caller's time is reduced in place, handlers' running time included: 5 s with 2 s spent
    // leaves 3 s, and with 6 s spent leaves zero, not a negative time.
    maxWait = spent < maxWait ? maxWait - spent : zeroTime();
    return result;
}

int Reactor::interruptWait()
{
    // waiting_ is set only within waitReady, for example while an onClose runs out of
    // purgeBadHandles. The notice ends that wait with EINTR, since its sets and time-out may be
    // out of date; outside a wait nothing is needed, as the next one reads the registrations anew.
    if (waiting_) notified_ = true;
    return 0;
}

int Reactor::addHandle(int handle, Event_Handler *handler, int mask)
{
    if (handle == -1) return -1;
    handlers_.set(handle, handler);
    // Kept beside the sets: deactivateHandle empties the sets but leaves these bits.
    registered_[handle] |= mask & Event_Handler::all;
    if (mask & Event_Handler::input) readSet_.add(handle);
    if (mask & Event_Handler::output) writeSet_.add(handle);
    if (mask & Event_Handler::exception) exceptionSet_.add(handle);
    return interruptWait();
}

int Reactor::dropHandle(int handle, int mask)
{
    Event_Handler *handler = handlers_.find(handle);
    if (!handler) return -1;
    if (mask & Event_Handler::input) readSet_.remove(handle);
    if (mask & Event_Handler::output) writeSet_.remove(handle);
    if (mask & Event_Handler::exception) exceptionSet_.remove(handle);
    // A bit goes only when no second entry of the handle is left in its set. With input and output
    // registered (3), dropping input (1) gives 2; had the handle been added twice for input, the
    // remaining entry puts the bit back and the result is 3.
    registered_[handle] = (registered_[handle] & ~mask) | remainingMask(handle);
    handler->onClose(handle, mask);
    // onClose may have registered the handle again or dropped it itself.
    if (handlers_.find(handle) && remainingMask(handle) == 0 && registered_[handle] == 0) {
        // Being in no set is not enough to be forgotten: a deactivated handle still has registered
        // bits and must stay known for activateHandle.
        handlers_.remove(handle);
        registered_.erase(handle);
    }
    return interruptWait();
}

int Reactor::findHandler(int handle, int mask, Event_Handler **handler) const
{
    Event_Handler *found = handlers_.find(handle);
    if (!found) return -1;
    // Each set named in the mask must hold the handle; with mask 0 it is enough that the handle is
    // known.
    if (((mask & Event_Handler::input) && !readSet_.contains(handle)) ||
        ((mask & Event_Handler::output) && !writeSet_.contains(handle)) ||
        ((mask & Event_Handler::exception) && !exceptionSet_.contains(handle)))
        return -1;
    if (handler) *handler = found;
    return 0;
}

int Reactor::findSignalHandler(int signalNumber, Event_Handler **handler) const
{
    if (!validSignal(signalNumber)) return -1;
    if (handler) *handler = signalTable[signalNumber];
    return 0;
}

int Reactor::remainingMask(int handle) const
{
    return (readSet_.contains(handle) ? Event_Handler::input : 0) |
           (writeSet_.contains(handle) ? Event_Handler::output : 0) |
           (exceptionSet_.contains(handle) ? Event_Handler::exception : 0);
}

int Reactor::runEventsFor(const timeval *maxWait)
{
    HandleSet read, write, exception;
    const int waited = waitReady(read, write, exception, maxWait);
    // Signals are delivered before the result is looked at, because a signal is itself a reason
    // for the wait to fail with EINTR. The ready sets are used only after a wait that succeeded;
    // one that merely timed out goes on too, since the timers expire in dispatchReady.
    dispatchSignals();
    if (waited < 0) return -1;
    dispatchReady(read, write, exception);
    return 0;
}

int Reactor::deactivateHandle(int handle)
{
    if (!handlers_.find(handle)) return -1;
    readSet_.remove(handle);
    writeSet_.remove(handle);
    exceptionSet_.remove(handle);
    return 0;
}

int Reactor::activateHandle(int handle)
{
    if (!handlers_.find(handle)) return -1;
    const int mask = registered_[handle];
    const std::pair<int, HandleSet *> sets[] = {{Event_Handler::input, &readSet_},
                                                {Event_Handler::output, &writeSet_},
                                                {Event_Handler::exception, &exceptionSet_}};
    // A handle that is still in a set is not added again, so activating twice makes no duplicates.
    for (const auto &[bit, set] : sets)
        if ((mask & bit) && !set->contains(handle)) set->add(handle);
    return interruptWait();
}

const timeval *Reactor::nextTimeout(const timeval *maxWait)
{
    // The returned pointer is either the caller's or to this static, which the next call
    // overwrites.
    static timeval result;
    if (!timers_ || timers_->isEmpty()) return maxWait;
    const timeval expiry = timers_->head()->expiry;
    const timeval now = currentTime();
    // A timer already due makes the wait a mere poll, so that it expires in this round without
    // sockets being passed over.
    if (!(now < expiry)) {
        result = zeroTime();
        return &result;
    }
    const timeval untilExpiry = expiry - now;
    // The shorter time wins: a timer due in 3 s against a limit of 5 s gives 3 s, against 1 s the
    // limit itself. Without timer and limit the result is null and the wait has no end.
    if (maxWait && !(untilExpiry < *maxWait)) return maxWait;
    result = untilExpiry;
    return &result;
}

bool Reactor::stillServes(int handle, Event_Handler *handler, const HandleSet &set) const
{
    // The handler is compared too, since a closed handle's number may have been registered again
    // for another one.
    return handlers_.find(handle) == handler && set.contains(handle);
}

// A handler called here may drop, add or close anything: each call is made only while the
// handle is still registered with it for that set.
void Reactor::dispatchSet(HandleSet &ready, const HandleSet &registered, int (Event_Handler::*call)(int), int mask)
{
    while (!ready.isEmpty()) {
        const int handle = ready.first();
        ready.remove(handle);
        Event_Handler *handler = handlers_.find(handle);
        int result = 0;
        while (handler && stillServes(handle, handler, registered) && (result = (handler->*call)(handle)) > 0) {}
        // Asked once more after the call, as the handler may have dropped the handle itself before
        // returning its negative result; a second drop would call onClose again.
        if (result < 0 && mask == Event_Handler::input && handler && stillServes(handle, handler, registered))
            dropHandle(handle, Event_Handler::input);
    }
}

int Reactor::dispatchReady(HandleSet &read, HandleSet &write, HandleSet &exception)
{
    dispatchSet(read, readSet_, &Event_Handler::onInput, Event_Handler::input);
    dispatchSet(write, writeSet_, &Event_Handler::onOutput, Event_Handler::output);
    dispatchSet(exception, exceptionSet_, &Event_Handler::onException, Event_Handler::exception);
    // The queue stays alive while it expires, even when a timer's handler closes the reactor.
    if (const std::shared_ptr<Timer_Queue> queue = timers_; queue && !queue->isEmpty()) queue->expire(currentTime());
    return 0;
}

// One poll over the registered sets, reporting the ready handles as select would: a handle
// at end of file or in error is readable and writable. A handle that is not open fails the
// wait with EBADF, as select does.
int Reactor::pollSets(HandleSet &read, HandleSet &write, HandleSet &exception, const timeval *timeout)
{
    // The map joins the sets into one entry per handle: one registered for input and output is
    // polled once for both, and duplicates in a set vanish.
    std::map<int, short> wanted;
    for (int handle : readSet_.handles()) wanted[handle] |= POLLIN;
    for (int handle : writeSet_.handles()) wanted[handle] |= POLLOUT;
    for (int handle : exceptionSet_.handles()) wanted[handle] |= POLLPRI;
    std::vector<pollfd> polled;
    for (const auto &[handle, events] : wanted) polled.push_back(pollfd{handle, events, 0});
    // The pipe's entry comes after this many; it is cut off again below so that it is never
    // reported as a ready handle.
    const std::size_t registeredCount = polled.size();
    if (wakeUpPipe[0] != -1) polled.push_back(pollfd{wakeUpPipe[0], POLLIN, 0});
    const int result = ::poll(polled.data(), polled.size(), timeout ? timeToMilliseconds(*timeout) : -1);
    if (result < 0) return -1;
    if (polled.size() > registeredCount && (polled.back().revents & POLLIN)) drainWakeUpPipe();
    polled.resize(registeredCount);
    // Counts handles per set, so a hung-up socket in both the read and the write set counts as 2.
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
        // A failed round may have filled the sets in part before it met the handle that is not
        // open.
        read.clear();
        write.clear();
        exception.clear();
        result = pollSets(read, write, exception, nextTimeout(maxWait));
        // Another round follows only on a positive answer: an interrupted wait with restart_ above
        // 0. After a purge the answer is 0 and the wait ends.
        if (result >= 0 || recoverWait() <= 0) break;
    }
    waiting_ = false;
    if (notified_) {
        errno = EINTR;
        return -1;
    }
    return result;
}

int Reactor::recoverWait()
{
    if (errno == EINTR) return restart_;
    if (errno == EBADF) return purgeBadHandles();
    return -1;
}

int Reactor::purgeBadHandles()
{
    std::vector<int> bad;
    DictIter<int, Event_Handler> walk(handlers_);
    for (auto *entry = walk.first(); entry; entry = walk.next()) {
        // Each handle is polled alone and without waiting, to find out which one made the common
        // poll fail.
        pollfd alone{entry->key, POLLIN, 0};
        if (entry->value && (::poll(&alone, 1, 0) < 0 || (alone.revents & POLLNVAL))) bad.push_back(entry->key);
    }
    for (int handle : bad) dropHandle(handle, Event_Handler::all);
    return 0;
}

bool Reactor::signalReceived()
{
    // Stays true until clearSignalReceived; delivering the signals does not reset it.
    return signalArrived;
}

void Reactor::clearSignalReceived()
{
    signalArrived = false;
}

void Reactor::dispatchSignals()
{
    for (int signalNumber = firstSignal; signalNumber <= lastSignal; ++signalNumber) {
        // The mark is taken before the call, so a signal arriving while onSignal runs is kept for
        // the next round. Several arrivals before this point give one call.
        if (!signalPending[signalNumber].exchange(false)) continue;
        Event_Handler *handler = signalTable[signalNumber];
        if (handler && handler->onSignal(signalNumber) < 0) signalTable[signalNumber] = nullptr;
    }
}

}  // namespace pim
