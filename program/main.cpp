// The program's entry: start-up is a table of steps run in order; a step either lets start-up
// go on or ends it with an exit status. Steps join the table with their subsystems.

#include "customize/tcl/customizationclasses.h"
#include "customize/tcl/knowledgeclasses.h"
#include "diagram/components/knowledge/checks/checkerclasses.h"
#include "diagram/image/properties/propinfoclasses.h"
#include "foundation/customdebug.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/location.h"
#include "foundation/configuration/q5_host.h"
#include "foundation/configuration/userinfo.h"
#include "gui/core/bindinggroups.h"
#include "gui/core/sendregistration.h"
#include "gui/core/tclguiapplication.h"
#include "orb/admin/orb_open.h"
#include "repository/context/clientcontext.h"
#include "repository/context/tcl/lockbindings.h"
#include "repository/context/tcl/tclsmtype.h"
#include "repository/tcl/register.h"
#include "tclobj/interpreter/commandloop.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/commands/winhelpcommand.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pim {

namespace {

struct StartUp {
    int argc = 0;
    char **argv = nullptr;
    std::vector<const char *> arguments;  // the program name, then all but the "-b" options
    BindingGroups::GroupSet groups = 0;
    std::unique_ptr<TclGuiApplication> application;
    const char *scriptFile = nullptr;
};

using StepResult = std::optional<int>;  // an exit status ends start-up
constexpr StepResult goOn = std::nullopt;

// The debug log reads its configuration first, so that everything after it can write to it.
StepResult openDebugLog(StartUp &)
{
    CustomDebug::current();
    return goOn;
}

// The application owns the interpreter, with `exit` and the core classes; the toolkit comes
// when a script first needs it.
StepResult createApplication(StartUp &startUp)
{
    startUp.application = std::make_unique<TclGuiApplication>("Vantorim", startUp.argv[0]);
    return goOn;
}

// The broker keeps a copy of the arguments, then applies "+Q5_x", "-Q5_x" and "-Q5_x=value"
// before "--" and takes them out of the list.
StepResult openBroker(StartUp &startUp)
{
    if (orb_open(startUp.argc, startUp.argv) == 0) return goOn;
    ExceptionHandler::current()->print();
    return 1;
}

StepResult takeBindingOptions(StartUp &startUp)
{
    startUp.arguments.push_back(startUp.argv[0]);
    for (int index = 1; index < startUp.argc; ++index) {
        if (std::strcmp(startUp.argv[index], "-b") != 0) {
            startUp.arguments.push_back(startUp.argv[index]);
            continue;
        }
        if (++index == startUp.argc) {
            std::fputs("option requires argument -- b\n", stderr);
            return 1;
        }
        if (!BindingGroups::select(startUp.argv[index], startUp.groups)) {
            std::fprintf(stderr, "Invalid binding %s\n", startUp.argv[index]);
            return 1;
        }
    }
    return goOn;
}

// The steps that subsystems above the toolkit add to binding groups, first of each group.
struct GroupStep {
    BindingGroup group;
    BindingGroups::Step step;
};

const GroupStep groupSteps[] = {
    {REPOSITORY_GROUP, registerRepositoryClasses},  {REPOSITORY_GROUP, ClientContext::registerClasses},
    {SEMANTIC_GROUP, registerSemanticModelClasses}, {LOCK_GROUP, registerLockBindings},
    {EXTGUI_GROUP, registerPropInfoClasses},        {EXTGUI_GROUP, registerCustomizationClasses},
    {EXTGUI_GROUP, registerKnowledgeClasses},       {EXTGUI_GROUP, registerCheckerClasses},  // the group's last step
};

StepResult registerGroups(StartUp &startUp)
{
    for (const GroupStep &entry : groupSteps) BindingGroups::addStep(entry.group, entry.step);
    BindingGroups::registerBindingGroups(startUp.groups);
    return goOn;
}

// A script that exits ends the process from Tcl's exit: the client context and the repository's
// cached states let go of the proxies they hold there.
void endRepositorySession(ClientData)
{
    ClientContext::endSession();
}

StepResult prepareSessionEnd(StartUp &)
{
    Tcl_CreateExitHandler(endRepositorySession, nullptr);
    return goOn;
}

// The splash of the desktop script, before any script runs.
StepResult showSplash(StartUp &startUp)
{
    startUp.application->showSplash(int(startUp.arguments.size()), startUp.arguments.data());
    return goOn;
}

// "<script base name without extension> <host> <user>", the base name "pim" without a script;
// without a free name send is just not there.
StepResult registerSendName(StartUp &startUp)
{
    std::string base = "pim";
    if (startUp.arguments.size() > 1) {
        base = Location::baseName(startUp.arguments[1]).text();
        std::size_t dot = base.rfind('.');
        if (dot != std::string::npos && dot > 0) base.erase(dot);
    }
    Q5_Host host;
    std::string name = base + " " + (host.name() ? host.name() : "") + " " + getUserName().text();
    SendRegistration::registerCommName(ZlTclGlobs::interp, String(name));
    Tcl_ResetResult(ZlTclGlobs::interp);
    return goOn;
}

StepResult takeScriptArguments(StartUp &startUp)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    std::size_t index = 1;
    for (; index < startUp.arguments.size() && std::strcmp(startUp.arguments[index], "--") != 0; ++index) {
        if (startUp.scriptFile) {
            std::fprintf(stderr, "Usage: %s[file] [-- tcl args]\n", startUp.arguments[0]);
            return 1;
        }
        startUp.scriptFile = startUp.arguments[index];
    }
    Tcl_Obj *argv = Tcl_NewObj();
    for (++index; index < startUp.arguments.size(); ++index)
        Tcl_ListObjAppendElement(nullptr, argv, Tcl_NewStringObj(startUp.arguments[index], -1));
    Tcl_SetVar2Ex(interp, "argv", nullptr, argv, TCL_GLOBAL_ONLY);
    return goOn;
}

StepResult runScript(StartUp &startUp)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (!startUp.scriptFile) {
        commandLoop(interp);  // ends the process through exit
        return 0;
    }
    // A script that failed ends the run once its error is shown: the windows it may have made
    // would otherwise wait for a user who may not be there.
    if (Tcl_EvalFile(interp, startUp.scriptFile) == TCL_ERROR) {
        reportBackgroundError();
        return 1;
    }
    return goOn;
}

// Runs until the main window is destroyed (status 0) or a script calls exit; without a main
// window the user is told and the status is 1.
StepResult runMessageLoop(StartUp &startUp)
{
    return startUp.application->run();
}

StepResult registerWinHelp(StartUp &)
{
    registerWinHelpCommand(ZlTclGlobs::interp);
    return goOn;
}

struct Step {
    const char *what;
    StepResult (*run)(StartUp &);
};

const Step startUpSteps[] = {
    {"debug log", openDebugLog},
    {"application and interpreter", createApplication},
    {"broker", openBroker},
    {"binding options", takeBindingOptions},
    {"binding groups", registerGroups},
    {"end of the repository session", prepareSessionEnd},
    {"splash", showSplash},
    {"send name", registerSendName},
    {"WinHelp", registerWinHelp},
    {"script and its arguments", takeScriptArguments},
    {"script or command loop", runScript},
    {"message loop", runMessageLoop},
};

// The application goes first (its windows, the interpreter, then Qt); Tcl's exit then flushes
// the script's buffered output and runs its exit handlers.
int shutDown(StartUp &startUp, int status)
{
    bool tclStarted = startUp.application != nullptr;
    startUp.application.reset();
    // The repository's proxies hold each other's handles in their cached states, the client
    // context holds the objects of its levels: those go first, so that the proxies go with the
    // broker.
    ClientContext::endSession();
    if (orb_isOpen()) orb_close();
    if (tclStarted) Tcl_Exit(status);
    return status;
}

int startAndRun(int argc, char **argv)
{
    StartUp startUp;
    startUp.argc = argc;
    startUp.argv = argv;
    for (const Step &step : startUpSteps)
        if (StepResult status = step.run(startUp)) return shutDown(startUp, *status);
    return shutDown(startUp, 0);
}

}  // namespace

}  // namespace pim

int main(int argc, char **argv)
{
    return pim::startAndRun(argc, argv);
}
