/*
 * Builds what the menu tests run in: a scripting application made once for the process, and around
 * it a new window, menu bar, tool bar and installation directory for each MenuWorld. Scripts go
 * through eval, which makes the application on first use and hands back the interpreter's result
 * or its error as text. The interpreter and its globals outlive a single MenuWorld, so the
 * constructor resets the globals it relies on and the destructor deletes the widgets and files.
 */
#include "customize/menus/tests/menufixture.h"

#include "customize/menus/menuclasses.h"
#include "gui/core/bindinggroups.h"
#include "gui/core/guimodule.h"
#include "gui/core/tclguiapplication.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/kernel/tclbinding.h"
#include "gui/tcl/kernel/tclguitoolkit.h"
#include "diagram/editor/areas/dfdarea.h"

#include <QApplication>

namespace pim::testing {

namespace {

// A data flow diagram's area as a Tcl object, «TestEditorArea new .main.area», until the
// editor areas have Tcl classes of their own.
void registerTestEditorAreaClass()
{
    static const char *supers[] = {"Object", nullptr};
    registerGuiClass(
        {"TestEditorArea", elementCreator<TclBinding<DFDArea>>, supers, nullptr, nullptr, destroyGuiObject});
}

void makeApplication()
{
    // The initialiser of a function-local static runs once per process, so later calls do nothing
    // and the Tcl classes below are defined a single time.
    static const bool made = [] {
        GuiModule::useLinked(TclGuiToolkit::make);
        auto *application = new TclGuiApplication("Vantorim", "customize-menus-tests");
        application->toolkit();
        BindingGroups::registerBindingGroups(1u << GUI_GROUP);
        installCustomizedMenus();
        registerCustomizationClasses();
        registerTestEditorAreaClass();
        // The tool window's methods that the context handlers call, answering what the test
        // sets; the selected objects say their browser type and note that they were asked.
        Tcl_Eval(ZlTclGlobs::interp,
                 "Class ToolWindow : {MainWindow} {method selectedObjSet method getSelectedSet method editorArea "
                 "  method viewSelector method infoView method selectionChanged}\n"
                 "set ::selected {}; set ::area {}\n"
                 "method ToolWindow::selectedObjSet {this} {return $::selected}\n"
                 "method ToolWindow::getSelectedSet {this} {return $::selected}\n"
                 "method ToolWindow::editorArea {this} {return $::area}\n"
                 "method ToolWindow::viewSelector {this} {return .main.mb.view.menu}\n"
                 "method ToolWindow::infoView {this} {return ::viewInfo}\n"
                 "method ToolWindow::selectionChanged {this all} {}\n"
                 "proc ::viewInfo {display view} {lappend ::displayed $view}\n"
                 "Class Item : {Object} {method browserType}\n"
                 "method Item::browserType {this} {lappend ::asked $this; return $::type($this)}\n"
                 "Class Document : {Item} {}\n"
                 "Class Diagram : {Item} {}\n");
        return true;
    }();
    (void)made;
}

}  // namespace

std::string eval(const std::string &script)
{
    makeApplication();
    Tcl_Interp *interp = ZlTclGlobs::interp;
    // With -1 Tcl reads the script up to its terminating null, and the global flag makes a plain
    // "set" in a test create a global variable.
    const int code = Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
    // Copied at once, because the next evaluation overwrites the interpreter's result.
    std::string result = Tcl_GetStringResult(interp);
    return code == TCL_OK ? result : "error: " + result;
}

MenuWorld::MenuWorld(const std::string &customFiles, const std::string &remoteFiles)
    : home(testHome()), peer(customizeScenario(customFiles, remoteFiles))
{
    makeApplication();
    installation = useScratchInstallation("pim-menus-q5-");
    ClientContext::global();
    ExceptionHandler::current()->clear();
    eval("proc zelkerror {message} {lappend ::backgroundErrors $::errorCode}");
    // The stub methods append to ::asked and ::displayed, so values left by an earlier test would
    // show up in this one if they were not unset.
    eval("set ::selected {}; set ::area {}; unset -nocomplain ::asked ::displayed; "
         "ToolWindow new .main -title Menus -geometry 400x200+0+0; MenuBar new .main.mb; ToolBar new .main.tools");
}

MenuWorld::~MenuWorld()
{
    // The window does not own its bars: each goes by itself.
    eval("foreach name {.main.mb .main.tools .main} {if {[isCommand $name]} {$name delete}}; "
         "unset -nocomplain ::backgroundErrors");
    // Objects handed to deleteLater are destroyed here by name of the event, since processEvents
    // alone does not deliver deferred deletions outside a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    releaseCachedStates();
    std::filesystem::remove_all(installation);
    // The user's directory is emptied but left in place, so files a test wrote there do not reach
    // the next one.
    std::filesystem::remove_all(home / "dudoz");
    std::filesystem::create_directories(home / "dudoz");
    ExceptionHandler::current()->clear();
}

}  // namespace pim::testing
