/*
 * Starts the toolkit application and connects it to Tcl. The constructor hands event handling to
 * QtNotifier and registers the core classes, while the gui and extGui groups wait until their own
 * methods are called. The run method then enters the message loop of MsGuiApplication.
 */
#include "gui/tcl/kernel/tclguitoolkit.h"

#include "gui/kernel/qtnotifier.h"
#include "gui/tcl/browsers/browsertesthooks.h"
#include "gui/tcl/controls/tclpushbutton.h"
#include "gui/tcl/dialogs/dialogtesthooks.h"
#include "gui/tcl/drawing/areatesthooks.h"
#include "gui/tcl/kernel/guiclasses.h"
#include "gui/tcl/kernel/tcldialog.h"
#include "gui/tcl/kernel/tcldlgelement.h"
#include "gui/tcl/kernel/tclguielement.h"
#include "gui/tcl/kernel/tclguiparent.h"
#include "gui/tcl/kernel/tclmainwindow.h"
#include "gui/tcl/menus/menutesthooks.h"
#include "gui/tcl/processes/tclinoutterm.h"
#include "platform/dbus/dbusautomationprovider.h"

#include <iterator>

namespace pim {

namespace {

// The classes that need no binding group, in this order.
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

TclGuiToolkit::TclGuiToolkit(const String &name, const char *programName, Registrar extGuiClasses)
    : MsGuiApplication(name, programName), extGuiClasses_(extGuiClasses)
{
    QtNotifier::takeOver();
    // The order of the core rows counts: GuiParent and GuiElement precede Dialog, and Dialog
    // precedes MainWindow, since each names the earlier ones as superclasses.
    registerGuiClassRows(coreClasses, int(std::size(coreClasses)));
    registerDialogTestCommandsIfAsked();
    registerMenuTestCommandsIfAsked();
    registerBrowserTestCommandsIfAsked();
    registerAreaTestCommandsIfAsked();
    installDBusAutomation();
}

void *TclGuiToolkit::castTo(const std::type_info &type)
{
    return castToSelfOr<TclGuiToolkit, MsGuiApplication>(this, type);
}

void TclGuiToolkit::showSplash(int argc, const char *const *argv)
{
    MsGuiApplication::showSplash(argc, argv);
}

int TclGuiToolkit::run()
{
    // Qt's loop serves Tcl from now on, also when the toolkit was first made inside a Tcl event
    // handler, whose end put back the servicing of the time before.
    Tcl_SetServiceMode(TCL_SERVICE_ALL);
    return MsGuiApplication::run();
}

void TclGuiToolkit::registerGuiClasses()
{
    // The qualifier is needed: without it the name would find this method itself and the call
    // would recurse without end.
    pim::registerGuiClasses();
}

void TclGuiToolkit::registerExtGuiClasses()
{
    // Null means that no module classes were given, and the call then does nothing.
    if (extGuiClasses_) extGuiClasses_();
}

std::unique_ptr<GuiToolkit> TclGuiToolkit::make(const String &name, const char *programName)
{
    // Leaves out the third argument, so the registrar stays null and registerExtGuiClasses has no
    // effect on this toolkit.
    return std::make_unique<TclGuiToolkit>(name, programName);
}

}  // namespace pim
