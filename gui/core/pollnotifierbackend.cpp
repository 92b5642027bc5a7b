#include "gui/core/pollnotifierbackend.h"

#include "gui/core/tclnotifier.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace pim {

namespace {

short pollEvents(int mask)
{
    short events = 0;
    if (mask & TCL_READABLE) events |= POLLIN;
    if (mask & TCL_WRITABLE) events |= POLLOUT;
    if (mask & TCL_EXCEPTION) events |= POLLPRI;
    return events;
}

// As select() reports them: an error or a hang-up makes the descriptor readable and writable,
// so that the handler's next read or write learns of it.
int readyMask(short revents)
{
    int mask = 0;
    if (revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) mask |= TCL_READABLE;
    if (revents & (POLLOUT | POLLHUP | POLLERR | POLLNVAL)) mask |= TCL_WRITABLE;
    if (revents & POLLPRI) mask |= TCL_EXCEPTION;
    return mask;
}

}  // namespace

PollNotifierBackend::PollNotifierBackend() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

PollNotifierBackend::~PollNotifierBackend()
{
    if (wakeFd_ >= 0) close(wakeFd_);
}

bool PollNotifierBackend::servesTclFromItsLoop() const
{
    return false;
}

void PollNotifierBackend::armTimer(int) {}

void PollNotifierBackend::stopTimer() {}

void PollNotifierBackend::waitForEvents(int limitMilliseconds)
{
    if (limitMilliseconds != 0 && TclNotifier::runIdleWork()) limitMilliseconds = 0;
    // A local list: reporting a descriptor may lead to a nested wait.
    std::vector<pollfd> polled;
    polled.reserve(watches_.size() + 1);
    polled.push_back({wakeFd_, POLLIN, 0});
    for (const auto &[fd, watch] : watches_)
        if (watch.enabled) polled.push_back({fd, pollEvents(watch.mask), 0});
    // A signal (EINTR) ends the wait like a timeout: Tcl looks at its sources and waits again.
    if (poll(polled.data(), polled.size(), limitMilliseconds) <= 0) return;
    if (polled[0].revents) drainWakeUps();
    for (size_t i = 1; i < polled.size(); ++i) {
        if (!polled[i].revents) continue;
        auto watch = watches_.find(polled[i].fd);
        if (watch == watches_.end()) continue;
        if (int mask = readyMask(polled[i].revents) & watch->second.mask) TclNotifier::fileReady(polled[i].fd, mask);
    }
}

void PollNotifierBackend::watch(int fd, int mask, bool enabled)
{
    watches_[fd] = {mask, enabled};
}

void PollNotifierBackend::unwatch(int fd)
{
    watches_.erase(fd);
}

void PollNotifierBackend::setEnabled(int fd, bool enabled)
{
    auto watch = watches_.find(fd);
    if (watch != watches_.end()) watch->second.enabled = enabled;
}

void PollNotifierBackend::wakeUp()
{
    std::uint64_t one = 1;
    if (wakeFd_ >= 0) (void)!write(wakeFd_, &one, sizeof one);
}

void PollNotifierBackend::drainWakeUps()
{
    std::uint64_t count;
    (void)!read(wakeFd_, &count, sizeof count);
}

}  // namespace pim
