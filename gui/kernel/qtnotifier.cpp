#include "gui/kernel/qtnotifier.h"

#include "gui/core/tclnotifier.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

namespace pim {

namespace {

constexpr int fileMasks[3] = {TCL_READABLE, TCL_WRITABLE, TCL_EXCEPTION};
constexpr QSocketNotifier::Type notifierTypes[3] = {QSocketNotifier::Read, QSocketNotifier::Write,
                                                    QSocketNotifier::Exception};

}  // namespace

// Tcl's due events, serviced from Qt's loop; Tcl_ServiceAll also re-arms the timer for the
// next Tcl timer. Inside Tcl's own event processing (`update` or `vwait`, also inside a handler
// that Qt started) Tcl services nothing and sets no timer: Tcl's wait looks at its sources
// itself, but the timer of what it leaves is never armed again. So a skipped service is done
// when Qt's loop next waits outside Tcl's processing.
void QtNotifier::serviceTcl()
{
    if (Tcl_GetServiceMode() == TCL_SERVICE_NONE) {
        serviceSkipped_ = true;
        return;
    }
    serviceSkipped_ = false;
    Tcl_ServiceAll();
}

void QtNotifier::takeOver()
{
    TclNotifier::setBackend(std::make_unique<QtNotifier>());
}

QtNotifier::QtNotifier()
    : timer_(std::make_unique<QTimer>()), waitTimer_(std::make_unique<QTimer>()), context_(std::make_unique<QObject>())
{
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { serviceTcl(); });
    waitTimer_->setSingleShot(true);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context_.get(), [this, dispatcher] {
            if (serviceSkipped_) serviceTcl();
            if (TclNotifier::runIdlePass()) dispatcher->wakeUp();
        });
}

QtNotifier::~QtNotifier() = default;

bool QtNotifier::servesTclFromItsLoop() const
{
    return true;
}

void QtNotifier::armTimer(int milliseconds)
{
    timer_->start(milliseconds);
}

void QtNotifier::stopTimer()
{
    timer_->stop();
}

void QtNotifier::waitForEvents(int limitMilliseconds)
{
    if (limitMilliseconds == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    if (limitMilliseconds > 0) waitTimer_->start(limitMilliseconds);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    waitTimer_->stop();
}

void QtNotifier::watch(int fd, int mask, bool enabled)
{
    Notifiers &notifiers = notifiers_[fd];
    for (int kind = 0; kind < 3; ++kind) {
        std::unique_ptr<QSocketNotifier> &notifier = notifiers[kind];
        if (!(mask & fileMasks[kind])) {
            notifier.reset();
            continue;
        }
        if (!notifier) {
            notifier = std::make_unique<QSocketNotifier>(fd, notifierTypes[kind]);
            int readyMask = fileMasks[kind];
            QObject::connect(notifier.get(), &QSocketNotifier::activated,
                             [fd, readyMask] { TclNotifier::fileReady(fd, readyMask); });
        }
        notifier->setEnabled(enabled);
    }
}

void QtNotifier::unwatch(int fd)
{
    notifiers_.erase(fd);
}

void QtNotifier::setEnabled(int fd, bool enabled)
{
    auto entry = notifiers_.find(fd);
    if (entry == notifiers_.end()) return;
    for (auto &notifier : entry->second)
        if (notifier) notifier->setEnabled(enabled);
}

// From any thread: a call posted to the thread of Qt's loop wakes it, and there services what
// the waking thread queued for Tcl when Tcl is not waiting itself.
void QtNotifier::wakeUp()
{
    QMetaObject::invokeMethod(
        context_.get(), [this] { serviceTcl(); }, Qt::QueuedConnection);
}

}  // namespace pim
