#pragma once

// The scripting application: the one interpreter joined with the toolkit. Creating it installs
// the program's notifier, creates the interpreter, replaces `exit` and makes the core Tcl
// classes known; the "gui" group registers the others. The toolkit itself (Qt, its windows and
// the code of every GUI class) is made when a script first needs it: the first use of a core
// class, the "gui" group, the splash of the desktop script, a background error box or the
// message loop.

#include "gui/core/guitoolkit.h"
#include "tclobj/objects/zltclglobs.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <memory>

namespace pim {

class TclGuiApplication : public ZlTclGlobs {
public:
    TclGuiApplication(const String &name, const char *programName);
    ~TclGuiApplication() override;

    static TclGuiApplication *current() { return current_; }

    // The toolkit, made on the first call; null, with messages raised, when it cannot be had.
    GuiToolkit *toolkit();

    // The splash when the script (the second argument) is the desktop script.
    void showSplash(int argc, const char *const *argv);
    // Runs the message loop; the exit status (1 when the toolkit cannot be had).
    int run();

    // exit ?status?: no argument 0, an integer that status, anything else 1. Withdraws what the
    // application registered, then ends the process at once, without taking the widgets down
    // one by one.
    static int exitCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);

private:
    static inline TclGuiApplication *current_ = nullptr;

    String name_;
    const char *programName_;
    std::unique_ptr<ZlTclInterp> interpreter_;
    std::unique_ptr<GuiToolkit> toolkit_;
};

}  // namespace pim
