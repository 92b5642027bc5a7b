/*
 * Offers each message to a script procedure first and falls back to the base Messenger when
 * callProcedure returns false. The procedure is looked up per message, so scripts may define or
 * remove it at any time.
 */
#include "tclobj/interpreter/tclmessenger.h"

#include "tclobj/objects/tclerror.h"

namespace pim {

bool TclMessenger::callProcedure(const char *procedure, const Message &message)
{
    Tcl_CmdInfo info;
    if (!interp || !Tcl_GetCommandInfo(interp, procedure, &info)) return false;
    Tcl_Obj *words[2] = {Tcl_NewStringObj(procedure, -1), Tcl_NewStringObj(message.text().text(), -1)};
    // A list keeps the message one word, whatever spaces, dollars or brackets it contains.
    Tcl_Obj *command = Tcl_NewListObj(2, words);
    Tcl_IncrRefCount(command);
    // A failing procedure still counts as called: its error is reported separately and the base
    // class does not show the message.
    if (Tcl_EvalObjEx(interp, command, TCL_EVAL_GLOBAL) == TCL_ERROR) reportBackgroundError();
    Tcl_DecrRefCount(command);
    return true;
}

void TclMessenger::putMessage(const Message &message)
{
    if (!callProcedure("zelkmessage", message)) Messenger::putMessage(message);
}

void TclMessenger::putWarning(const Message &message)
{
    if (!callProcedure("zelkwarning", message)) Messenger::putWarning(message);
}

void TclMessenger::putError(const Message &message)
{
    if (!callProcedure("zelkerror", message)) Messenger::putError(message);
}

void TclMessenger::putFatal(const Message &message)
{
    if (!callProcedure("zelkfatal", message)) Messenger::putFatal(message);
}

}  // namespace pim
