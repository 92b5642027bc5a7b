/*
 * Sets up and tears down the scripting environment of the process: event notifier, interpreter,
 * class registrations and the exit command. The constructor works from the bottom up, since
 * commands and classes need an interpreter and the notifier is put in place before that. Both ways
 * out, the destructor and exit, withdraw the send registrations first.
 */
#include "gui/tcl/tclguiapplication.h"

#include "gui/core/bindinggroups.h"
#include "gui/qtnotifier.h"
#include "gui/core/sendregistration.h"
#include "gui/core/tclnotifier.h"
#include "gui/tcl/browsertesthooks.h"
#include "gui/tcl/dialogtesthooks.h"
#include "gui/tcl/menutesthooks.h"
#include "gui/tcl/guiclasses.h"
#include "gui/tcl/tcldialog.h"
#include "gui/tcl/tcldlgelement.h"
#include "gui/tcl/tclguielement.h"
#include "gui/tcl/tclguiparent.h"
#include "gui/tcl/tclinoutterm.h"
#include "gui/tcl/tclmainwindow.h"
#include "gui/tcl/tclpushbutton.h"

#include <iterator>

namespace pim {

namespace {

// Available without any binding group, in this order.
const GuiClassRow coreClasses[] = {
    {"GuiParent", registerGuiParentClass},
    {"GuiElement", registerGuiElementClass},
    {"DlgElement", registerDlgElementClass},
    {"PushButton", TclPushButton::registerPushButtonClass},
    {"Dialog", registerDialogClass},
    {"MainWindow", TclMainWindow::registerMainWindowClass},
    {"InOutTerm", TclInOutTerm::registerInOutTermClass},
};

}  // namespace

TclGuiApplication::TclGuiApplication(const String &name, const char *programName)
    : MsGuiApplication(name, programName)
{
    TclNotifier::install();
    // Tcl wants this before the first interpreter is created, as it uses the program's path to
    // find its own files.
    Tcl_FindExecutable(programName);
    QtNotifier::takeOver();
    interpreter_ = std::make_unique<ZlTclInterp>();
    Tcl_CreateObjCommand(interp, "exit", exitCommand, this, nullptr);
    registerGuiClassRows(coreClasses, int(std::size(coreClasses)));
    registerDialogTestCommandsIfAsked();
    registerMenuTestCommandsIfAsked();
    registerBrowserTestCommandsIfAsked();
    // The step is added to BindingGroups and not to this object; the flag keeps a second
    // application in the same process from adding it again.
    static bool groupStepAdded = false;
    if (!groupStepAdded) BindingGroups::addStep(GUI_GROUP, registerGuiClasses);
    groupStepAdded = true;
}

TclGuiApplication::~TclGuiApplication()
{
    SendRegistration::withdrawAll();
    interpreter_.reset();
}

const std::type_info &TclGuiApplication::typeInfo() const
{
    return typeid(TclGuiApplication);
}

void *TclGuiApplication::castTo(const std::type_info &type)
{
    return type == typeid(TclGuiApplication) ? this : MsGuiApplication::castTo(type);
}

int TclGuiApplication::exitCommand(ClientData, Tcl_Interp *, int objc, Tcl_Obj *const objv[])
{
    int status = 0;
    // objc counts the command word: "exit" gives 0, "exit 3" gives 3, "exit abc" and "exit 1 2"
    // give 1. The null interpreter means that no error message is left for a bad number.
    if (objc > 2 || (objc == 2 && Tcl_GetIntFromObj(nullptr, objv[1], &status) != TCL_OK)) status = 1;
    // Other processes no longer find this one; Tcl's exit handlers run and its channels are
    // flushed; the widgets go with the process.
    SendRegistration::withdrawAll();
    // Tcl_Exit does not come back; the return below serves the signature.
    Tcl_Exit(status);
    return TCL_OK;
}

}  // namespace pim
