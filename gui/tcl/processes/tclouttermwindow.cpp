// The Tcl class "OutTermWindow": a MultiLineText that runs command lines and shows their
// output, firing "started", "finished", "stopped" and "ready" as the list goes on.

#include "foundation/files/pathname.h"
#include "gui/processes/msouttermwindow.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

// The overrides turn the toolkit's virtual notifications into Tcl events. They do not call the
// base versions, so work added to one of those would not run for windows made from Tcl.
class TclOutTermWindow : public TclBinding<MsOutTermWindow> {
public:
    using TclBinding::TclBinding;
    void started() override { fireGuiEvent(this, "started"); }
    void finished() override { fireGuiEvent(this, "finished"); }
    void stopped() override { fireGuiEvent(this, "stopped"); }
    void ready() override { fireGuiEvent(this, "ready"); }
    void textModified() override { fireGuiEvent(this, "textModified"); }
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

const char *supers[] = {"MultiLineText", nullptr};
// attributeMember pairs a getter with a setter under one name, while member calls a single method
// and returns its value. saveOutput and abort take one word each, read as a path and as an integer
// before the method is called. The null row ends the table.
const TclMethodEntry members[] = {
    {"busy", member<MsOutTermWindow, &MsOutTermWindow::isBusy, ValueResult>},
    {"suspend", attributeMember<MsOutTermWindow, &MsOutTermWindow::isSuspended, &MsOutTermWindow::setSuspend>},
    {"clearScreen", attributeMember<MsOutTermWindow, &MsOutTermWindow::clearScreen, &MsOutTermWindow::setClearScreen>},
    {"commandLine", attributeMember<MsOutTermWindow, &MsOutTermWindow::commandList, &MsOutTermWindow::setCommandList>},
    {"commandPid", member<MsOutTermWindow, &MsOutTermWindow::processId, ValueResult>},
    {"command", member<MsOutTermWindow, &MsOutTermWindow::command, ValueResult>},
    {"exitStatus", member<MsOutTermWindow, &MsOutTermWindow::exitStatus, ValueResult>},
    {"execute", member<MsOutTermWindow, &MsOutTermWindow::executeNext, ValueResult>},
    {"saveOutput", member<MsOutTermWindow, &MsOutTermWindow::writeFile, ValueResult, PathWord>},
    {"abort", member<MsOutTermWindow, &MsOutTermWindow::abort, ValueResult, IntWord>},
    {nullptr, nullptr},
};
// Must hold the same spellings as the fireGuiEvent calls above: both are plain strings, so the
// compiler does not notice a difference.
const char *events[] = {"started", "finished", "stopped", "ready", "textModified", "selectionChanged", nullptr};

}  // namespace

void registerOutTermWindowClass()
{
    registerGuiClass({"OutTermWindow", elementCreator<TclOutTermWindow>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
