#include "tclobj/interpreter/zltclinterp.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/commands/countedcommand.h"
#include "tclobj/commands/extensioncommands.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/commands/oleautoobject.h"  // platform extensions
#include "tclobj/commands/registrycommand.h"  // platform extensions
#include "tclobj/commands/shelllink.h"  // platform extensions
#include "tclobj/interpreter/scriptcipher.h"
#include "tclobj/interpreter/scriptextensions.h"  // registration steps of the script extensions
#include "tclobj/objects/tclclass.h"
#include "tclobj/interpreter/tclenvironsubscriber.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/interpreter/tclexhdlr.h"
#include "tclobj/objects/tclgcobject.h"
#include "tclobj/objects/tclobject.h"
#include "tclobj/tclmessages.h"

#include <cstdio>

namespace pim {

namespace {

// Tcl's own background errors (after, fileevent) take the program's road to zelkerror.
int backgroundErrorCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) return TCL_OK;
    // The error as it was raised, with its error information, becomes the interpreter's again.
    Tcl_SetObjResult(interp, objv[1]);
    if (objc > 2) Tcl_SetReturnOptions(interp, objv[2]);
    reportBackgroundError();
    return TCL_OK;
}

void setUpInterpreter(Tcl_Interp *interp)
{
    // The script library (clock, packages, encodings); a missing library is no reason to stop.
    if (Tcl_Init(interp) != TCL_OK) std::fprintf(stderr, "%s\n", Tcl_GetStringResult(interp));
    Tcl_ResetResult(interp);
    TclEnvironSubscriber::setUp(interp);
    restrictSocketCommand(interp);
    Tcl_CreateObjCommand(interp, "::pim::reportBackgroundError", backgroundErrorCommand, nullptr, nullptr);
    Tcl_EvalEx(interp, "interp bgerror {} ::pim::reportBackgroundError", -1, TCL_EVAL_GLOBAL);
    Tcl_ResetResult(interp);
}

const CountedCommand isCommandRow[] = {{"isCommand", 1, 1, isCommand, tclmessages::isCommandUsage}};

void registerIsCommand(Tcl_Interp *interp)
{
    createCountedCommands(interp, isCommandRow, WrongCountDetail::none);
}

void registerClassCommands(Tcl_Interp *)
{
    TclClass::registerMetaClass();
}

void registerObjectClass(Tcl_Interp *)
{
    TclObject::registerObjectClass();
}

void registerGCObjectClass(Tcl_Interp *)
{
    TclGCObject::registerGCObjectClass();
}

void registerGCControl(Tcl_Interp *interp)
{
    createProgramCommand(interp, "GCControl", gcControlCommand);
}

void registerDebugger(Tcl_Interp *interp)
{
    registerDebugCommand(interp);
}

void registerLibraryCommands(Tcl_Interp *interp)
{
    registerListHelpers(interp);
    createProgramCommand(interp, "eval_encrypted", evalEncryptedCommand);
}

const ZlTclInterp::RegistrationStep steps[] = {
    {"interpreter set-up", setUpInterpreter},
    {"location", registerLocationCommand},  // script extensions
    {"isCommand", registerIsCommand},
    {"paths, configuration, messages, version, templates",
     registerConfigurationAndTemplateCommands},  // script extensions
    {"Class, method, constructor, selfPromoter", registerClassCommands},
    {"class Object", registerObjectClass},
    {"class GCObject", registerGCObjectClass},
    {"GCControl", registerGCControl},
    {"TextSection, List, Dictionary", registerContainerClasses},  // script extensions
    {"BasicFS::, Q5Login", registerFileSystemAndLoginCommands},  // script extensions
    {"debug", registerDebugger},
    {"registry", registerRegistryCommand},  // platform extensions
    {"class OleAutoObject", TclOleAutoObject::registerOleAutoObjectClass},  // platform extensions
    {"class ShellLink", TclShellLink::registerShellLinkClass},  // platform extensions
    {"logdrives", registerLogdrivesCommand},  // platform extensions
    {"lempty, lvarpop, eval_encrypted", registerLibraryCommands},
    {"system, mkdir, rmdir, unlink, get", registerProcessAndFileListCommands},  // script extensions
    {nullptr, nullptr},
};

}  // namespace

const ZlTclInterp::RegistrationStep *ZlTclInterp::registrationSteps()
{
    return steps;
}

ZlTclInterp::ZlTclInterp()
{
    TclObject::startGeneration();
    interp = Tcl_CreateInterp();
    GarbageCollector::instance().interpreterCreated(interp);
    for (const RegistrationStep *step = steps; step->run; ++step) step->run(interp);
    // One handler for the rest of the run: it outlives the interpreter (printing to the log
    // stream then) and takes over what was raised before it came; the one before is dropped.
    static TclExHdlr *handler = new TclExHdlr;
    if (ExceptionHandler::current() != handler) {
        ExceptionHandler *previous = ExceptionHandler::setCurrent(handler);
        if (previous) {
            handler->append(previous->messages());
            delete previous;
        }
    }
}

ZlTclInterp::~ZlTclInterp()
{
    GarbageCollector::instance().interpreterDeleted();
    Tcl_DeleteInterp(interp);
    interp = nullptr;
}

}  // namespace pim
