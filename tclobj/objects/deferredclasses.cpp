/*
 * Creates placeholder commands that carry their loader function as client data, and runs that
 * loader when a placeholder is called or a class lookup meets one.
 */
#include "tclobj/objects/deferredclasses.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/tclmessages.h"

namespace pim {

namespace {

DeferredClasses::Loader loaderOf(ClientData clientData)
{
    return reinterpret_cast<DeferredClasses::Loader>(clientData);
}

}  // namespace

void DeferredClasses::add(Tcl_Interp *interp, const char *const *names, int count, Loader loader)
{
    for (int index = 0; index < count; ++index)
        Tcl_CreateObjCommand(interp, names[index], placeholderCommand, reinterpret_cast<ClientData>(loader), nullptr);
}

bool DeferredClasses::loadIfPlaceholder(const Tcl_CmdInfo &command)
{
    // All placeholders share one command procedure, so comparing it identifies them; only after
    // this test may the client data be read as a loader. The loader's own answer is dropped, so
    // the caller learns from its second lookup whether the class is there.
    if (!command.isNativeObjectProc || command.objProc != placeholderCommand) return false;
    loaderOf(command.objClientData)();
    return true;
}

int DeferredClasses::placeholderCommand(ClientData loader, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (!loaderOf(loader)()) return returnTclError();
    // The real class has taken the name; a name still held by a placeholder would call itself.
    Tcl_CmdInfo command;
    if (!Tcl_GetCommandInfo(interp, Tcl_GetString(objv[0]), &command) || command.objProc == placeholderCommand) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::noSuchObject) << Tcl_GetString(objv[0]);
        return returnTclError();
    }
    // Evaluates the same words again, which now reach the command the loader registered under that
    // name.
    return Tcl_EvalObjv(interp, objc, objv, 0);
}

}  // namespace pim
