#include "tclobj/extensioncommands.h"

#include <tcldbg.h>

#include <cstring>

extern "C" int Tclx_Init(Tcl_Interp *interp);

namespace pim {

namespace {

struct ImportedCommand {
    const char *name;
    Tcl_CmdInfo info;
    bool found = false;
};

ImportedCommand listHelpers[] = {{"lempty", {}}, {"lvarpop", {}}};

// The library registers all its commands at once; it does so in a scratch interpreter, from
// which the two wanted command procedures are taken (they keep no interpreter state).
void loadListHelpers()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Tcl_Interp *scratch = Tcl_CreateInterp();
    if (Tcl_Init(scratch) == TCL_OK && Tclx_Init(scratch) == TCL_OK)
        for (ImportedCommand &command : listHelpers)
            command.found = Tcl_GetCommandInfo(scratch, command.name, &command.info) && command.info.isNativeObjectProc;
    Tcl_DeleteInterp(scratch);
}

// Stands for a list helper until its first call, which takes the library's procedure in its
// place and runs it.
int loadingListHelper(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    auto *command = static_cast<ImportedCommand *>(clientData);
    loadListHelpers();
    if (!command->found) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s is not available: the list library failed to load", command->name));
        return TCL_ERROR;
    }
    Tcl_CmdInfo info;
    if (Tcl_GetCommandInfo(interp, command->name, &info) && info.objProc == loadingListHelper) {
        info.objProc = command->info.objProc;
        info.objClientData = command->info.objClientData;
        Tcl_SetCommandInfo(interp, command->name, &info);
    }
    return command->info.objProc(command->info.objClientData, interp, objc, objv);
}

int debugCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    int index = 1;
    bool now = false;
    if (index < objc && std::strcmp(Tcl_GetString(objv[index]), "-now") == 0) {
        now = true;
        ++index;
    }
    if (index == objc) {
        if (now) {
            Dbg_On(interp, 1);
            return TCL_OK;
        }
        Tcl_SetObjResult(interp, Tcl_NewIntObj(Dbg_Active(interp)));
        return TCL_OK;
    }
    int on = 0;
    if (index + 1 != objc) {
        Tcl_WrongNumArgs(interp, 1, objv, "?-now? ?0|1?");
        return TCL_ERROR;
    }
    if (Tcl_GetBooleanFromObj(interp, objv[index], &on) != TCL_OK) return TCL_ERROR;
    if (on)
        Dbg_On(interp, now ? 1 : 0);
    else
        Dbg_Off(interp);
    return TCL_OK;
}

}  // namespace

bool registerListHelpers(Tcl_Interp *interp)
{
    // The library is loaded on the first call: start-up need not pay for a scratch interpreter.
    for (ImportedCommand &command : listHelpers)
        Tcl_CreateObjCommand(interp, command.name, loadingListHelper, &command, nullptr);
    return true;
}

void registerDebugCommand(Tcl_Interp *interp)
{
    Tcl_CreateObjCommand(interp, "debug", debugCommand, nullptr, nullptr);
}

}  // namespace pim
