#pragma once

// The program's Tcl notifier, so that `after`, `fileevent`, `vwait`, `update`, sockets and
// pipes work whatever loop the program runs. It keeps the file handlers, Tcl's timer request
// and the application's idle work, and waits through a backend: poll() until the toolkit is
// loaded, then the toolkit's loop. File events are level-triggered: a ready descriptor is
// reported once, as one queued Tcl event, and watched again when Tcl has handled it.

#include "gui/core/notifierbackend.h"

#include <tcl.h>

#include <functional>
#include <memory>

namespace pim {

class TclNotifier {
public:
    // Before Tcl initialises (Tcl_FindExecutable); waits with poll() until a backend is set.
    static void install();

    // After Tcl initialised and outside a wait: the new backend watches the descriptors
    // watched so far, re-arms Tcl's pending timer and from then on does the waiting.
    static void setBackend(std::unique_ptr<NotifierBackend> backend);

    // For backends: the descriptor is ready for the mask; its handler runs as a Tcl event.
    static void fileReady(int fd, int mask);

    // The application's idle work, run when the wait is about to block; true while work
    // remains.
    static void setIdleWork(std::function<bool()> work);
    // Runs the idle work alone; true while work remains.
    static bool runIdleWork();
    // Runs the call as a Tcl event on the Tcl thread, so that a Tcl wait (`vwait`) returns to
    // look at what it changed; for work that other threads hand to the Tcl thread.
    static void runAsTclEvent(std::function<void()> call);
    // Runs one idle pass now: Tcl's idle callbacks, then the idle work. True while work
    // remains.
    static bool runIdlePass();
};

}  // namespace pim
