// The Tcl class "OutTermWindow": a MultiLineText that runs command lines and shows their
// output, firing "started", "finished", "stopped" and "ready" as the list goes on.

#include "foundation/pathname.h"
#include "gui/processes/msouttermwindow.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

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

using O = MsOutTermWindow;

const char *supers[] = {"MultiLineText", nullptr};
const TclMethodEntry members[] = {
    {"busy", readOnlyMember<O, &O::isBusy>},
    {"suspend", attributeMember<O, &O::isSuspended, &O::setSuspend>},
    {"clearScreen", attributeMember<O, &O::clearScreen, &O::setClearScreen>},
    {"commandLine", attributeMember<O, &O::commandList, &O::setCommandList>},
    {"commandPid", readOnlyMember<O, &O::processId>},
    {"command", readOnlyMember<O, &O::command>},
    {"exitStatus", readOnlyMember<O, &O::exitStatus>},
    {"execute", argumentsMember<O, &O::executeNext>},
    {"saveOutput", argumentsMember<O, &O::writeFile, PathName>},
    {"abort", argumentsMember<O, &O::abort, int>},
    {nullptr, nullptr},
};
const char *events[] = {"started", "finished", "stopped", "ready", "textModified", "selectionChanged", nullptr};

}  // namespace

void registerOutTermWindowClass()
{
    registerGuiClass({"OutTermWindow", elementCreator<TclOutTermWindow>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
