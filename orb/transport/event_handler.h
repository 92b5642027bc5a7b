#pragma once

// The base of objects that react to socket, timer and signal events of the Reactor. Every
// operation answers -1 in the base; the reactor never deletes a handler.

#include <sys/time.h>

namespace pim {

class Event_Handler {
public:
    // Event masks: which of the reactor's sets a handle is in.
    enum Mask { input = 1, output = 2, exception = 4, all = 7 };

    virtual ~Event_Handler() = default;

    virtual int getHandle() const { return -1; }
    virtual int altHandle() const { return -1; }
    // A positive result asks to be called again at once; a negative one (input only) drops
    // the handle from the read set.
    virtual int onInput(int handle) { return -1; }
    virtual int onOutput(int handle) { return -1; }
    virtual int onException(int handle) { return -1; }
    // -1 cancels the timer that expired.
    virtual int onTimeout(const timeval &now, const void *argument) { return -1; }
    virtual int onClose(int handle, int mask) { return -1; }
    // A negative result unregisters the handler from the signal.
    virtual int onSignal(int signalNumber) { return -1; }
};

}  // namespace pim
