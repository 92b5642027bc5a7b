#include "customize/menus/tests/menufixture.h"

#include "customize/menus/menuclasses.h"
#include "gui/core/bindinggroups.h"
#include "gui/core/guimodule.h"
#include "gui/core/tclguiapplication.h"
#include "gui/menus/msmenu.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/kernel/tclguitoolkit.h"

#include <QApplication>
#include <QMenu>

namespace pim::testing {

namespace {

void makeApplication()
{
    static const bool made = [] {
        GuiModule::useLinked(TclGuiToolkit::make);
        auto *application = new TclGuiApplication("Vantorim", "customize-menus-tests");
        application->toolkit();
        BindingGroups::registerBindingGroups(1u << GUI_GROUP);
        installCustomizedMenus();
        registerCustomizationClasses();
        return true;
    }();
    (void)made;
}

}  // namespace

std::string eval(const std::string &script)
{
    makeApplication();
    Tcl_Interp *interp = ZlTclGlobs::interp;
    const int code = Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
    std::string result = Tcl_GetStringResult(interp);
    return code == TCL_OK ? result : "error: " + result;
}

std::string shownItems(const char *menu)
{
    MsMenu *found = toolkitPart<MsMenu>(TclObject::find(menu, 0));
    QMenu *host = found ? found->hostMenu() : nullptr;
    if (!host) return "(no menu)";
    std::string items;
    for (QAction *action : host->actions()) {
        if (!items.empty()) items += " ";
        items += action->isSeparator() ? "-" : "{" + action->text().toStdString() + (action->isEnabled() ? "}" : " off}");
    }
    return items;
}

MenuWorld::MenuWorld(const std::string &customFiles, const std::string &remoteFiles)
    : home(testHome()), peer(customizeScenario(customFiles, remoteFiles))
{
    makeApplication();
    unsetVariable("Q5_corproles__ACME");
    unsetVariable("Q5_projroles__billing");
    installation = std::filesystem::temp_directory_path() / ("pim-menus-q5-" + std::to_string(getpid()));
    std::filesystem::create_directories(installation / "etc");
    std::filesystem::create_directories(installation / "modules");
    std::filesystem::copy(sourceInstallation() + "/etc/message", installation / "etc" / "message",
                          std::filesystem::copy_options::recursive);
    setVariable("Q5_home", installation.string());
    VtList<Location> homes{0, -1};
    homes.append(new Location(installation.c_str()));
    Q5_PathName::setHomes(homes);
    homes.deleteAll();
    Q5_PathName::flushCache();
    (void)getHomeDir();
    ClientContext::global();
    ExceptionHandler::current()->clear();
    eval("proc zelkerror {message} {lappend ::backgroundErrors $::errorCode}");
    eval("MainWindow new .main -title Menus -geometry 400x200+0+0; MenuBar new .main.mb; ToolBar new .main.tools");
}

MenuWorld::~MenuWorld()
{
    // The window does not own its bars: each goes by itself.
    eval("foreach name {.main.mb .main.tools .main} {if {[isCommand $name]} {$name delete}}; "
         "unset -nocomplain ::backgroundErrors");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    releaseCachedStates();
    std::filesystem::remove_all(installation);
    std::filesystem::remove_all(home / "dudoz");
    std::filesystem::create_directories(home / "dudoz");
    ExceptionHandler::current()->clear();
}

}  // namespace pim::testing
