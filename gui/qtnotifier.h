#pragma once

// Tcl's notifier built on Qt's event loop, so that `after`, `fileevent`, `vwait` and `update`
// work inside the program's message loop. Tcl timers run on a QTimer, file handlers on
// QSocketNotifier, and a Tcl wait is one pass of Qt's loop. When the loop is about to block,
// Tcl's idle callbacks (`after idle`, the collector) and the idle work of the application run;
// while idle work remains the loop does not sleep.

#include <tcl.h>

#include <functional>

namespace pim {

class QtNotifier {
public:
    // Before Tcl initialises (Tcl_FindExecutable), after the QApplication exists.
    static void install();
    // After Tcl initialised: Qt's loop services Tcl's events (Tcl starts with servicing off).
    static void serveFromQtLoop();
    static bool isInstalled();

    // The application's idle work, run when the loop is about to block; true while work
    // remains.
    static void setIdleWork(std::function<bool()> work);
    // Runs the call as a Tcl event on the GUI thread, so that a Tcl wait (`vwait`) returns to
    // look at what it changed; for work that other threads hand to the GUI thread.
    static void runAsTclEvent(std::function<void()> call);
    // Runs one idle pass now: Tcl's idle callbacks, then the idle work. True while work
    // remains.
    static bool runIdlePass();
};

}  // namespace pim
