/*
 * Connects Tcl's event loop to a replaceable backend that does the actual waiting. Tcl's notifier
 * procedures record file handlers and the timer in one shared state and pass them on to the
 * backend; the backend reports a ready descriptor through fileReady, which queues an event whose
 * procedure calls the handler. Because the state keeps what Tcl asked for, setBackend can hand it
 * to another backend. alertNotifier may come from another thread, which is why replacing the
 * backend and waking it take the mutex.
 */
#include "gui/core/tclnotifier.h"

#include "gui/core/pollnotifierbackend.h"

#include <chrono>
#include <mutex>
#include <unordered_map>

namespace pim {

namespace {

using Clock = std::chrono::steady_clock;

// mask is what Tcl asked for, readyMask what was reported since the last event ran; eventQueued
// keeps a descriptor to one queued event.
struct FileHandler {
    int mask = 0;
    int readyMask = 0;
    bool eventQueued = false;
    Tcl_FileProc *proc = nullptr;
    ClientData clientData = nullptr;
};

// Tcl sees just the header, so it must stay the first member for the casts to work.
struct FileEvent {
    Tcl_Event header;
    int fd;
};

// Tcl frees the event's memory without running destructors, hence a plain pointer that
// callEventProc takes over.
struct CallEvent {
    Tcl_Event header;
    std::function<void()> *call;
};

struct NotifierState {
    // Guards the backend's replacement against a wake-up from another thread.
    std::mutex backendMutex;
    std::unique_ptr<NotifierBackend> backend;
    std::unordered_map<int, FileHandler> fileHandlers;
    bool timerArmed = false;
    Clock::time_point timerDue;
    std::function<bool()> idleWork;
    Tcl_ThreadId tclThread = nullptr;
    bool inIdlePass = false;
};

NotifierState &state()
{
    static auto *notifierState = new NotifierState;
    return *notifierState;
}

NotifierBackend &backend()
{
    NotifierState &notifier = state();
    if (!notifier.backend) {
        auto poll = std::make_unique<PollNotifierBackend>();
        std::lock_guard<std::mutex> lock(notifier.backendMutex);
        notifier.backend = std::move(poll);
    }
    return *notifier.backend;
}

int milliseconds(const Tcl_Time *time)
{
    // Rounded up, so that a wait does not end before its time: 1500 microseconds give 2 ms, and 1
    // gives 1 rather than a busy 0.
    long long ms = static_cast<long long>(time->sec) * 1000 + (time->usec + 999) / 1000;
    if (ms < 0) return 0;
    return ms > 0x7fffffff ? 0x7fffffff : static_cast<int>(ms);
}

int fileEventProc(Tcl_Event *event, int flags)
{
    // 0 leaves the event in the queue for a later pass that serves file events; 1 lets Tcl drop
    // it.
    if (!(flags & TCL_FILE_EVENTS)) return 0;
    int fd = reinterpret_cast<FileEvent *>(event)->fd;
    auto entry = state().fileHandlers.find(fd);
    if (entry == state().fileHandlers.end()) return 1;
    FileHandler &handler = entry->second;
    int mask = handler.readyMask & handler.mask;
    // The bookkeeping is done before the call, since the handler may delete itself or wait for
    // events, and must get a new event for what becomes ready meanwhile.
    handler.readyMask = 0;
    handler.eventQueued = false;
    backend().setEnabled(fd, true);
    if (mask) handler.proc(handler.clientData, mask);  // may delete the handler
    return 1;
}

int callEventProc(Tcl_Event *event, int flags)
{
    if (!(flags & TCL_FILE_EVENTS)) return 0;
    std::unique_ptr<std::function<void()>> call(reinterpret_cast<CallEvent *>(event)->call);
    (*call)();
    return 1;
}

void setTimer(const Tcl_Time *time)
{
    NotifierState &notifier = state();
    notifier.timerArmed = time != nullptr;
    if (!time) {
        backend().stopTimer();
        return;
    }
    int ms = milliseconds(time);
    notifier.timerDue = Clock::now() + std::chrono::milliseconds(ms);
    backend().armTimer(ms);
}

int waitForEvent(const Tcl_Time *time)
{
    backend().waitForEvents(time ? milliseconds(time) : -1);
    return 0;
}

void createFileHandler(int fd, int mask, Tcl_FileProc *proc, ClientData clientData)
{
    // An existing entry keeps eventQueued, so a handler replaced while its event is queued stays
    // disabled in the backend until that event has run.
    FileHandler &handler = state().fileHandlers[fd];
    handler.mask = mask;
    handler.proc = proc;
    handler.clientData = clientData;
    backend().watch(fd, mask, !handler.eventQueued);
}

void deleteFileHandler(int fd)
{
    // A queued event for the descriptor finds no handler and does nothing.
    if (state().fileHandlers.erase(fd)) backend().unwatch(fd);
}

ClientData initNotifier()
{
    NotifierState &notifier = state();
    if (!notifier.tclThread) notifier.tclThread = Tcl_GetCurrentThread();
    return &notifier;
}

void finalizeNotifier(ClientData)
{
    NotifierState &notifier = state();
    // The state belongs to the thread that runs Tcl; another thread's end leaves it alone.
    if (notifier.tclThread != Tcl_GetCurrentThread()) return;
    notifier.fileHandlers.clear();
    notifier.timerArmed = false;
    std::unique_ptr<NotifierBackend> ended;
    {
        std::lock_guard<std::mutex> lock(notifier.backendMutex);
        ended = std::move(notifier.backend);
    }
    notifier.tclThread = nullptr;
}

void alertNotifier(ClientData)
{
    NotifierState &notifier = state();
    std::lock_guard<std::mutex> lock(notifier.backendMutex);
    if (notifier.backend) notifier.backend->wakeUp();
}

void serviceModeHook(int) {}

// Runs the idle work, and Tcl's idle callbacks first when asked; never inside itself, since
// the work may wait for events.
bool runIdle(bool withTclCallbacks)
{
    NotifierState &notifier = state();
    if (notifier.inIdlePass) return false;
    notifier.inIdlePass = true;
    if (withTclCallbacks) Tcl_DoOneEvent(TCL_IDLE_EVENTS | TCL_DONT_WAIT);
    bool more = notifier.idleWork && notifier.idleWork();
    notifier.inIdlePass = false;
    return more;
}

}  // namespace

void TclNotifier::install()
{
    Tcl_NotifierProcs procs = {setTimer,     waitForEvent,     createFileHandler, deleteFileHandler,
                               initNotifier, finalizeNotifier, alertNotifier,     serviceModeHook};
    Tcl_SetNotifier(&procs);
}

void TclNotifier::setBackend(std::unique_ptr<NotifierBackend> next)
{
    NotifierState &notifier = state();
    // The new backend gets the whole state before it takes over; a descriptor with a queued event
    // starts disabled, and fileEventProc enables it.
    for (const auto &[fd, handler] : notifier.fileHandlers) next->watch(fd, handler.mask, !handler.eventQueued);
    if (notifier.timerArmed) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(notifier.timerDue - Clock::now()).count();
        next->armTimer(left > 0 ? static_cast<int>(left) : 0);
    }
    // Asked before the swap, after which next holds the old backend.
    bool serves = next->servesTclFromItsLoop();
    {
        std::lock_guard<std::mutex> lock(notifier.backendMutex);
        notifier.backend.swap(next);
    }
    next.reset();
    // With TCL_SERVICE_NONE Tcl_ServiceAll returns at once, so queued events wait until Tcl itself
    // looks at its queue.
    Tcl_SetServiceMode(serves ? TCL_SERVICE_ALL : TCL_SERVICE_NONE);
}

void TclNotifier::fileReady(int fd, int mask)
{
    auto entry = state().fileHandlers.find(fd);
    if (entry == state().fileHandlers.end()) return;
    FileHandler &handler = entry->second;
    handler.readyMask |= mask;
    // Level-triggered: quiet until Tcl has handled what is ready.
    backend().setEnabled(fd, false);
    if (!handler.eventQueued) {
        handler.eventQueued = true;
        auto *event = reinterpret_cast<FileEvent *>(ckalloc(sizeof(FileEvent)));
        event->header.proc = fileEventProc;
        event->fd = fd;
        Tcl_QueueEvent(&event->header, TCL_QUEUE_TAIL);
    }
    // Serviced at once from a backend's own loop; inside a Tcl wait this does nothing, Tcl
    // looks at its queue itself when the wait returns.
    Tcl_ServiceAll();
}

void TclNotifier::setIdleWork(std::function<bool()> work)
{
    state().idleWork = std::move(work);
}

bool TclNotifier::runIdleWork()
{
    return runIdle(false);
}

// Belongs on Tcl's thread, as Tcl_QueueEvent uses the calling thread's queue. The call may run
// before this returns, or later when Tcl next serves file events.
void TclNotifier::runAsTclEvent(std::function<void()> call)
{
    auto *event = reinterpret_cast<CallEvent *>(ckalloc(sizeof(CallEvent)));
    event->header.proc = callEventProc;
    event->call = new std::function<void()>(std::move(call));
    Tcl_QueueEvent(&event->header, TCL_QUEUE_TAIL);
    Tcl_ServiceAll();
}

bool TclNotifier::runIdlePass()
{
    return runIdle(true);
}

}  // namespace pim
