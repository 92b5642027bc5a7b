#include "orb/transport/orb_scheduler.h"

#include "orb/transport/timevalue.h"

#include <poll.h>

#include <cerrno>

namespace pim {

int ORB_Scheduler::waitReadable(int handle, const timeval &timeout)
{
    pollfd entry{handle, POLLIN, 0};
    // A signal caught by another part of the program (a child process ending) must not end
    // the wait as if the connection had been lost: the wait goes on for the time left.
    const timeval deadline = currentTime() + timeout;
    timeval left = timeout;
    int result;
    while ((result = ::poll(&entry, 1, timeToMilliseconds(left))) < 0 && errno == EINTR) {
        const timeval now = currentTime();
        if (!(now < deadline)) return 0;
        left = deadline - now;
    }
    if (result < 0) return -1;
    if (result > 0 && (entry.revents & POLLNVAL)) {
        errno = EBADF;
        return -1;
    }
    return result;
}

}  // namespace pim
