#include "gui/core/tclguiapplication.h"

#include "gui/core/bindinggroups.h"
#include "gui/core/guimodule.h"
#include "gui/core/sendregistration.h"
#include "gui/core/tclnotifier.h"
#include "platform/automationprovider.h"
#include "tclobj/objects/backgrounderrordisplay.h"
#include "tclobj/objects/deferredclasses.h"
#include "tclobj/objects/tclerror.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace pim {

namespace {

// Available without any binding group; the toolkit registers them when it is made.
const char *const coreClassNames[] = {"GuiParent", "GuiElement", "DlgElement", "PushButton",
                                      "Dialog",    "MainWindow", "InOutTerm"};

GuiToolkit *currentToolkit()
{
    TclGuiApplication *application = TclGuiApplication::current();
    return application ? application->toolkit() : nullptr;
}

bool makeToolkit()
{
    return currentToolkit() != nullptr;
}

void registerGuiGroup()
{
    if (GuiToolkit *toolkit = currentToolkit()) toolkit->registerGuiClasses();
}

void registerExtGuiGroup()
{
    if (GuiToolkit *toolkit = currentToolkit()) toolkit->registerExtGuiClasses();
}

void loadAutomation()
{
    makeToolkit();
}

// Why there is no toolkit, on the standard error stream; the pending messages are taken.
void reportMissingToolkit()
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    returnTclError();
    std::fprintf(stderr, "%s\n", Tcl_GetStringResult(interp));
    Tcl_RestoreInterpState(interp, saved);
}

// Background errors are shown in a box, as the toolkit does once it is there; without the
// toolkit they go to the standard error stream.
class ToolkitErrorDisplay : public BackgroundErrorDisplay {
public:
    void show(const char *text) override
    {
        if (!makeToolkit()) reportMissingToolkit();
        BackgroundErrorDisplay *display = BackgroundErrorDisplay::current();
        if (display != this)
            display->show(text);
        else
            BackgroundErrorDisplay::show(text);
    }
};

ToolkitErrorDisplay toolkitErrorDisplay;

}  // namespace

TclGuiApplication::TclGuiApplication(const String &name, const char *programName)
    : name_(name), programName_(programName)
{
    current_ = this;
    TclNotifier::install();
    Tcl_FindExecutable(programName);
    interpreter_ = std::make_unique<ZlTclInterp>();
    Tcl_CreateObjCommand(interp, "exit", exitCommand, this, nullptr);
    DeferredClasses::add(interp, coreClassNames, int(std::size(coreClassNames)), makeToolkit);
    BackgroundErrorDisplay::setCurrent(&toolkitErrorDisplay);
    AutomationProvider::setLoader(loadAutomation);
    static bool groupStepsAdded = false;
    if (!groupStepsAdded) {
        BindingGroups::addStep(GUI_GROUP, registerGuiGroup);
        BindingGroups::addStep(EXTGUI_GROUP, registerExtGuiGroup);
    }
    groupStepsAdded = true;
    // The test commands drive the toolkit's windows.
    if (std::getenv("PIM_TEST_HOOKS")) toolkit();
}

TclGuiApplication::~TclGuiApplication()
{
    SendRegistration::withdrawAll();
    interpreter_.reset();
    toolkit_.reset();
    BackgroundErrorDisplay::setCurrent(nullptr);
    current_ = nullptr;
}

GuiToolkit *TclGuiApplication::toolkit()
{
    if (!toolkit_)
        if (GuiToolkitMaker maker = GuiModule::maker()) toolkit_ = maker(name_, programName_);
    return toolkit_.get();
}

void TclGuiApplication::showSplash(int argc, const char *const *argv)
{
    if (argc < 2 || !GuiToolkit::isDeskScript(argv[1])) return;
    if (GuiToolkit *gui = toolkit()) gui->showSplash(argc, argv);
}

int TclGuiApplication::run()
{
    GuiToolkit *gui = toolkit();
    if (!gui) {
        reportMissingToolkit();
        return 1;
    }
    return gui->run();
}

int TclGuiApplication::exitCommand(ClientData, Tcl_Interp *, int objc, Tcl_Obj *const objv[])
{
    int status = 0;
    if (objc > 2 || (objc == 2 && Tcl_GetIntFromObj(nullptr, objv[1], &status) != TCL_OK)) status = 1;
    // Other processes no longer find this one; Tcl's exit handlers run and its channels are
    // flushed; the widgets go with the process.
    SendRegistration::withdrawAll();
    Tcl_Exit(status);
    return TCL_OK;
}

}  // namespace pim
