#pragma once

// The broker's event loop. Its one use in the client is waitReadable: every connection waits
// for its reply there.

#include "orb/transport/reactor.h"

namespace pim {

class ORB_Scheduler : public Reactor {
public:
    // A positive value when the socket is readable or its peer closed it, 0 when the time-out
    // passed, -1 when the wait failed (callers treat that as a lost connection). A zero
    // time-out polls.
    virtual int waitReadable(int handle, const timeval &timeout);
};

}  // namespace pim
