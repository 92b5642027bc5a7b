#pragma once

// Collects the exit of programs that `system … &` left running, so that none lingers as a
// zombie: one waiter thread for all of them, started when the first is added and ending when
// none is left, instead of a thread per child.

#include <sys/types.h>

namespace pim {

class ChildReaper {
public:
    // Hands a started child over; its status is collected and dropped once it ends.
    static void add(pid_t child);
    // Children not yet collected.
    static int pending();
};

}  // namespace pim
