#pragma once

// The scripting application: the toolkit's application joined with the interpreter. Creating it
// installs the Qt-based notifier, creates the one interpreter, replaces `exit` and registers the
// core Tcl classes, which need no binding group; the "gui" group registers the others.

#include "gui/msguiapplication.h"
#include "tclobj/zltclglobs.h"
#include "tclobj/zltclinterp.h"

#include <memory>

namespace pim {

class TclGuiApplication : public MsGuiApplication, public ZlTclGlobs {
public:
    TclGuiApplication(const String &name, const char *programName);
    ~TclGuiApplication() override;

    const std::type_info &typeInfo() const override;
    void *castTo(const std::type_info &type) override;

    // exit ?status?: no argument 0, an integer that status, anything else 1. Withdraws what the
    // application registered, then ends the process at once, without taking the widgets down
    // one by one.
    static int exitCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);

private:
    std::unique_ptr<ZlTclInterp> interpreter_;
};

}  // namespace pim
