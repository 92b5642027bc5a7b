/*
 * Implements Tcl's notifier procedures with Qt timers, socket notifiers and the event dispatcher.
 * A ready descriptor arrives as a Qt signal, is queued as a Tcl event and is serviced through
 * Tcl_ServiceAll; a Tcl wait runs a pass of Qt's events instead. The procedures share one
 * NotifierState, whose timers and dispatcher connection exist between initNotifier and
 * finalizeNotifier. Idle work hangs on the dispatcher's signal that it is about to block.
 */
#include "gui/qtnotifier.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <unordered_map>

namespace pim {

namespace {

struct FileHandler {
    int mask = 0;
    // Conditions reported since the last fileEventProc; they add up while the event waits in the
    // queue.
    int readyMask = 0;
    // Keeps further readiness from queueing another event while one is waiting.
    bool eventQueued = false;
    Tcl_FileProc *proc = nullptr;
    ClientData clientData = nullptr;
    std::unique_ptr<QSocketNotifier> notifiers[3];  // readable, writable, exception
};

// The header must come first, because Tcl knows the event only by its Tcl_Event pointer. The event
// carries the descriptor, not the handler, so a handler deleted meanwhile is simply not found.
struct FileEvent {
    Tcl_Event header;
    int fd;
};

// Index for index the same kinds as notifierTypes and FileHandler::notifiers.
constexpr int fileMasks[3] = {TCL_READABLE, TCL_WRITABLE, TCL_EXCEPTION};
constexpr QSocketNotifier::Type notifierTypes[3] = {QSocketNotifier::Read, QSocketNotifier::Write,
                                                   QSocketNotifier::Exception};

struct NotifierState {
    std::unique_ptr<QTimer> timer;      // Tcl's next timer
    std::unique_ptr<QTimer> waitTimer;  // ends a Tcl wait with a time limit
    std::unique_ptr<QObject> context;   // keeps the dispatcher connection
    std::unordered_map<int, std::unique_ptr<FileHandler>> fileHandlers;
    std::function<bool()> idleWork;
    bool inIdlePass = false;
    bool installed = false;
};

NotifierState &state()
{
    // Allocated and never deleted, so no static destructor touches the Qt objects at program exit.
    static auto *notifierState = new NotifierState;
    return *notifierState;
}

// Tcl's due events, serviced from Qt's loop; Tcl_ServiceAll also re-arms the timer for the
// next Tcl timer. Inside Tcl's own event processing (a Tcl wait) it does nothing: Tcl checks
// its sources itself when the wait returns.
void serviceTcl()
{
    Tcl_ServiceAll();
}

void enableNotifiers(FileHandler &handler, bool enable)
{
    for (auto &notifier : handler.notifiers)
        if (notifier) notifier->setEnabled(enable);
}

int fileEventProc(Tcl_Event *event, int flags)
{
    // Zero leaves the event in Tcl's queue for a pass that admits file events; 1 lets Tcl remove
    // and free it.
    if (!(flags & TCL_FILE_EVENTS)) return 0;
    int fd = reinterpret_cast<FileEvent *>(event)->fd;
    auto entry = state().fileHandlers.find(fd);
    if (entry == state().fileHandlers.end()) return 1;
    FileHandler &handler = *entry->second;
    // Drops conditions the handler no longer asks for: if it was changed to readable only, a
    // writable report gathered earlier is not passed on.
    int mask = handler.readyMask & handler.mask;
    // All bookkeeping is finished before the callback, because the handler may be gone when it
    // returns, and a wait inside the callback can already queue the next event.
    handler.readyMask = 0;
    handler.eventQueued = false;
    enableNotifiers(handler, true);
    if (mask) handler.proc(handler.clientData, mask);  // may delete the handler
    return 1;
}

void fileReady(int fd, int mask)
{
    auto entry = state().fileHandlers.find(fd);
    if (entry == state().fileHandlers.end()) return;
    FileHandler &handler = *entry->second;
    handler.readyMask |= mask;
    // Level-triggered: quiet until Tcl has handled what is ready.
    enableNotifiers(handler, false);
    if (!handler.eventQueued) {
        handler.eventQueued = true;
        auto *event = reinterpret_cast<FileEvent *>(ckalloc(sizeof(FileEvent)));
        event->header.proc = fileEventProc;
        event->fd = fd;
        // Tcl owns the event from here and frees it, which is why it comes from ckalloc.
        Tcl_QueueEvent(&event->header, TCL_QUEUE_TAIL);
    }
    serviceTcl();
}

struct CallEvent {
    Tcl_Event header;
    // Held by pointer, because Tcl frees the event as plain memory and would run no destructor.
    std::function<void()> *call;
};

int callEventProc(Tcl_Event *event, int flags)
{
    // Calls travel as file events, so a Tcl wait limited to other kinds leaves them queued.
    if (!(flags & TCL_FILE_EVENTS)) return 0;
    std::unique_ptr<std::function<void()>> call(reinterpret_cast<CallEvent *>(event)->call);
    (*call)();
    return 1;
}

int milliseconds(const Tcl_Time *time)
{
    // Microseconds round up so that a timer does not fire before Tcl's due time: 1 s and 1 µs give
    // 1001 ms.
    long long ms = static_cast<long long>(time->sec) * 1000 + (time->usec + 999) / 1000;
    // A time already past becomes 0, and one too long for QTimer's int is capped.
    if (ms < 0) return 0;
    return ms > 0x7fffffff ? 0x7fffffff : static_cast<int>(ms);
}

void setTimer(const Tcl_Time *time)
{
    QTimer *timer = state().timer.get();
    // There is no timer before initNotifier or after finalizeNotifier.
    if (!timer) return;
    // A null time means that Tcl has no timer pending.
    if (!time)
        timer->stop();
    else
        timer->start(milliseconds(time));
}

int waitForEvent(const Tcl_Time *time)
{
    NotifierState &notifier = state();
    // A zero time is a poll: process what is there without sleeping.
    if (time && time->sec == 0 && time->usec == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
        // Nothing is connected to this timer; its timeout is just an event that ends the blocking
        // pass. With a null time no limit is set.
        if (time) notifier.waitTimer->start(milliseconds(time));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        notifier.waitTimer->stop();
    }
    return 0;
}

// Also called for a descriptor that already has a handler: mask and callback are replaced, and
// notifiers still wanted are kept.
void createFileHandler(int fd, int mask, Tcl_FileProc *proc, ClientData clientData)
{
    auto &slot = state().fileHandlers[fd];
    if (!slot) slot = std::make_unique<FileHandler>();
    FileHandler &handler = *slot;
    handler.mask = mask;
    handler.proc = proc;
    handler.clientData = clientData;
    for (int kind = 0; kind < 3; ++kind) {
        bool wanted = mask & fileMasks[kind];
        if (!wanted) {
            handler.notifiers[kind].reset();
        } else if (!handler.notifiers[kind]) {
            handler.notifiers[kind] = std::make_unique<QSocketNotifier>(fd, notifierTypes[kind]);
            int readyMask = fileMasks[kind];
            QObject::connect(handler.notifiers[kind].get(), &QSocketNotifier::activated,
                             [fd, readyMask] { fileReady(fd, readyMask); });
            // While an event is queued a new notifier stays off like the others; fileEventProc
            // enables them together.
            handler.notifiers[kind]->setEnabled(!handler.eventQueued);
        }
    }
}

void deleteFileHandler(int fd)
{
    // A queued event for the descriptor finds no handler and does nothing.
    state().fileHandlers.erase(fd);
}

ClientData initNotifier()
{
    NotifierState &notifier = state();
    if (!notifier.timer) {
        notifier.timer = std::make_unique<QTimer>();
        notifier.timer->setSingleShot(true);
        QObject::connect(notifier.timer.get(), &QTimer::timeout, [] { serviceTcl(); });
        notifier.waitTimer = std::make_unique<QTimer>();
        notifier.waitTimer->setSingleShot(true);
        notifier.context = std::make_unique<QObject>();
        // Waking the loop just before it blocks makes it go round again as long as idle work
        // remains.
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, notifier.context.get(), [] {
                if (QtNotifier::runIdlePass())
                    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance()) loop->wakeUp();
            });
    }
    return &notifier;
}

void finalizeNotifier(ClientData)
{
    // With the pointers reset, setTimer does nothing and a later initNotifier builds everything
    // anew. The idle work stays set.
    NotifierState &notifier = state();
    notifier.fileHandlers.clear();
    notifier.context.reset();
    notifier.waitTimer.reset();
    notifier.timer.reset();
}

void alertNotifier(ClientData)
{
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void serviceModeHook(int) {}

}  // namespace

void QtNotifier::install()
{
    Tcl_NotifierProcs procs = {setTimer,     waitForEvent,     createFileHandler, deleteFileHandler,
                               initNotifier, finalizeNotifier, alertNotifier,     serviceModeHook};
    Tcl_SetNotifier(&procs);
    state().installed = true;
}

void QtNotifier::serveFromQtLoop()
{
    Tcl_SetServiceMode(TCL_SERVICE_ALL);
}

bool QtNotifier::isInstalled()
{
    return state().installed;
}

void QtNotifier::setIdleWork(std::function<bool()> work)
{
    state().idleWork = std::move(work);
}

void QtNotifier::runAsTclEvent(std::function<void()> call)
{
    auto *event = reinterpret_cast<CallEvent *>(ckalloc(sizeof(CallEvent)));
    event->header.proc = callEventProc;
    event->call = new std::function<void()>(std::move(call));
    Tcl_QueueEvent(&event->header, TCL_QUEUE_TAIL);
    serviceTcl();
}

bool QtNotifier::runIdlePass()
{
    NotifierState &notifier = state();
    // Idle work may itself wait in Qt's loop, which is then about to block again; the nested pass
    // returns false so that the inner loop can sleep.
    if (notifier.inIdlePass) return false;
    notifier.inIdlePass = true;
    Tcl_DoOneEvent(TCL_IDLE_EVENTS | TCL_DONT_WAIT);
    // Only the application's work decides the result; without any set it is false.
    bool more = notifier.idleWork && notifier.idleWork();
    notifier.inIdlePass = false;
    return more;
}

}  // namespace pim
