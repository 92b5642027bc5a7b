/*
 * Makes one Tcl application for the whole test program and works on it through evalScript, which
 * creates it on first use. The interpreter is shared, so objects and globals made by one test last
 * into the next unless deleted.
 */
#include "gui/tcl/tests/scriptfixture.h"

#include "gui/core/bindinggroups.h"
#include "gui/core/guimodule.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/kernel/tclguitoolkit.h"
#include "gui/tcl/tests/fixtureelement.h"

#include <QApplication>

namespace pim {

TclGuiApplication &scriptApplication()
{
    // The static initializer runs once, and the application is never deleted.
    static TclGuiApplication *application = [] {
        GuiModule::useLinked(TclGuiToolkit::make);
        auto *made = new TclGuiApplication("Vantorim", "gui-tcl-tests");
        made->toolkit();
        BindingGroups::registerBindingGroups(1u << GUI_GROUP);
        TclFixtureElement::registerFixtureElementClass();
        return made;
    }();
    return *application;
}

std::string evalScript(const char *script)
{
    scriptApplication();
    Tcl_Interp *interp = ZlTclGlobs::interp;
    int code = Tcl_EvalEx(interp, script, -1, TCL_EVAL_GLOBAL);
    std::string result = Tcl_GetStringResult(interp);
    // An error without a message gives exactly "error: ", which some tests compare against.
    return code == TCL_OK ? result : "error: " + result;
}

void showMainWindow(const char *name, int width, int height)
{
    // The window must already have been made by a script, as the pointer is used unchecked.
    MsMainWindow *window = part<MsMainWindow>(name);
    window->setUp();
    window->show();
    window->resize(width, height);
    QApplication::processEvents();
}

std::string takeEvents()
{
    QApplication::processEvents();
    std::string list = evalScript("set events");
    evalScript("set events {}");
    return list;
}

}  // namespace pim
