/*
 * Waits on one descriptor with poll; 0 means the timeout passed.
 */
#include "orb/orb_scheduler.h"

#include "orb/timevalue.h"

#include <poll.h>

#include <cerrno>

namespace pim {

int ORB_Scheduler::waitReadable(int handle, const timeval &timeout)
{
    pollfd entry{handle, POLLIN, 0};
    const int result = ::poll(&entry, 1, timeToMilliseconds(timeout));
    if (result < 0)
        return -1;
    // poll counts an invalid descriptor as an event, not a failure.
    if (result > 0 && (entry.revents & POLLNVAL)) {
        errno = EBADF;
        return -1;
    }
    return result;
}

} // namespace pim
