#include "tclobj/commands/extensioncommands.h"

#include <dlfcn.h>
#include <tcldbg.h>

#include <cstring>

extern "C" int Tclx_Init(Tcl_Interp *interp);

namespace pim {

namespace {

// The libraries are loaded when a script first calls on them, and stay for the life of the
// process: their procedures are then installed as commands. Most scripts never call them, and
// loading them with the program cost every start-up their mapping and symbol binding.
void *loadLibrary(const char *name)
{
    return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

// The library's function of that name and type, or null.
template <class Function> Function *functionOf(void *library, const char *name)
{
    return library ? reinterpret_cast<Function *>(dlsym(library, name)) : nullptr;
}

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
    auto *initialise = functionOf<decltype(Tclx_Init)>(loadLibrary(PIM_TCLX_NAME), "Tclx_Init");
    if (!initialise) return;
    Tcl_Interp *scratch = Tcl_CreateInterp();
    if (Tcl_Init(scratch) == TCL_OK && initialise(scratch) == TCL_OK)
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

// Expect's script debugger; all null when its library cannot be loaded.
struct Debugger {
    decltype(Dbg_On) *on = nullptr;
    decltype(Dbg_Off) *off = nullptr;
    decltype(Dbg_Active) *active = nullptr;
};

const Debugger &debugger()
{
    static const Debugger loaded = [] {
        void *library = loadLibrary(PIM_EXPECT_NAME);
        Debugger functions{functionOf<decltype(Dbg_On)>(library, "Dbg_On"),
                           functionOf<decltype(Dbg_Off)>(library, "Dbg_Off"),
                           functionOf<decltype(Dbg_Active)>(library, "Dbg_Active")};
        if (!functions.on || !functions.off || !functions.active) functions = Debugger();
        return functions;
    }();
    return loaded;
}

int debugCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    const Debugger &debug = debugger();
    if (!debug.on) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("debug is not available: the debugger library failed to load", -1));
        return TCL_ERROR;
    }
    int index = 1;
    bool now = false;
    if (index < objc && std::strcmp(Tcl_GetString(objv[index]), "-now") == 0) {
        now = true;
        ++index;
    }
    if (index == objc) {
        if (now) {
            debug.on(interp, 1);
            return TCL_OK;
        }
        Tcl_SetObjResult(interp, Tcl_NewIntObj(debug.active(interp)));
        return TCL_OK;
    }
    int on = 0;
    if (index + 1 != objc) {
        Tcl_WrongNumArgs(interp, 1, objv, "?-now? ?0|1?");
        return TCL_ERROR;
    }
    if (Tcl_GetBooleanFromObj(interp, objv[index], &on) != TCL_OK) return TCL_ERROR;
    if (on)
        debug.on(interp, now ? 1 : 0);
    else
        debug.off(interp);
    return TCL_OK;
}

}  // namespace

bool registerListHelpers(Tcl_Interp *interp)
{
    // The library is loaded on the first call: start-up need not pay for it or for a scratch
    // interpreter.
    for (ImportedCommand &command : listHelpers)
        Tcl_CreateObjCommand(interp, command.name, loadingListHelper, &command, nullptr);
    return true;
}

void registerDebugCommand(Tcl_Interp *interp)
{
    Tcl_CreateObjCommand(interp, "debug", debugCommand, nullptr, nullptr);
}

}  // namespace pim
