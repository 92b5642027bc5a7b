#include "tclobj/commands/childreaper.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace pim {

namespace {

// Never destroyed: the waiter may still run while the process exits.
struct Children {
    std::mutex lock;
    std::condition_variable added;
    std::vector<pid_t> pids;
    bool waiterRunning = false;
};

Children &children()
{
    static auto *state = new Children;
    return *state;
}

// True when the child has ended (or is no child of ours any more) and was collected.
bool collected(pid_t child)
{
    int status = 0;
    pid_t result = ::waitpid(child, &status, WNOHANG);
    return result == child || (result < 0 && errno != EINTR);
}

void waitForChildren()
{
    Children &state = children();
    std::unique_lock<std::mutex> guard(state.lock);
    while (!state.pids.empty()) {
        std::erase_if(state.pids, collected);
        if (state.pids.empty()) break;
        // waitpid for any child would take the status that a waiting `system` expects, so the
        // waiter looks at its own children only, a few times a second.
        state.added.wait_for(guard, std::chrono::milliseconds(100));
    }
    state.waiterRunning = false;
}

}  // namespace

void ChildReaper::add(pid_t child)
{
    Children &state = children();
    std::lock_guard<std::mutex> guard(state.lock);
    state.pids.push_back(child);
    state.added.notify_one();
    if (state.waiterRunning) return;
    state.waiterRunning = true;
    std::thread(waitForChildren).detach();
}

int ChildReaper::pending()
{
    Children &state = children();
    std::lock_guard<std::mutex> guard(state.lock);
    return static_cast<int>(state.pids.size());
}

}  // namespace pim
