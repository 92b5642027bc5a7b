/*
 * Gathers input lines in one Tcl object until they form a complete command, evaluates it and
 * starts over with a new object. The channels are looked up again after a prompt script or a
 * command has run, since either may close or replace a standard channel. End of input, a read
 * error or a missing input channel leaves the loop for the final exit script.
 */
#include "tclobj/interpreter/commandloop.h"

namespace pim {

namespace {

struct StandardChannels {
    Tcl_Channel input, output, error;

    void fetch()
    {
        input = Tcl_GetStdChannel(TCL_STDIN);
        output = Tcl_GetStdChannel(TCL_STDOUT);
        error = Tcl_GetStdChannel(TCL_STDERR);
    }
};

void writeLine(Tcl_Channel channel, Tcl_Obj *text)
{
    if (!channel) return;
    Tcl_WriteObj(channel, text);
    Tcl_WriteChars(channel, "\n", 1);
}

void prompt(Tcl_Interp *interp, StandardChannels &channels, bool incomplete)
{
    const char *script = Tcl_GetVar(interp, incomplete ? "tcl_prompt2" : "tcl_prompt1", TCL_GLOBAL_ONLY);
    bool prompted = false;
    if (script) {
        int code = Tcl_EvalEx(interp, script, -1, TCL_EVAL_GLOBAL);
        channels.fetch();
        if (code == TCL_OK) {
            prompted = true;
        } else {
            writeLine(channels.error, Tcl_GetObjResult(interp));
            Tcl_AddErrorInfo(interp, "\n    (script that generates prompt)");
        }
    }
    // Also reached when the prompt script failed, so the user still gets a prompt after the error
    // text.
    if (!prompted && channels.output) Tcl_WriteChars(channels.output, incomplete ? "> " : "% ", 2);
    if (channels.output) Tcl_Flush(channels.output);
}

}  // namespace

int commandLoop(Tcl_Interp *interp)
{
    StandardChannels channels;
    channels.fetch();
    Tcl_Obj *command = Tcl_NewObj();
    Tcl_IncrRefCount(command);
    bool incomplete = false;
    for (;;) {
        prompt(interp, channels, incomplete);
        if (!channels.input) break;
        // Tcl_GetsObj appends to the object, which is how continuation lines add up, and returns
        // -1 at end of input or on an error.
        int count = Tcl_GetsObj(channels.input, command);
        if (count < 0) break;
        if (count == 0 && Tcl_Eof(channels.input) && !incomplete) break;
        // The line end was stripped on reading and is put back before the test: "set a {" followed
        // by "1}" becomes "set a {\n1}\n", complete at the second line.
        Tcl_AppendToObj(command, "\n", 1);
        if (!Tcl_CommandComplete(Tcl_GetString(command))) {
            incomplete = true;
            continue;
        }
        incomplete = false;
        int code = Tcl_RecordAndEvalObj(interp, command, 0);
        channels.fetch();
        // The history list may still hold the evaluated object, and Tcl does not allow appending
        // to a shared one, so the next command gets its own.
        Tcl_DecrRefCount(command);
        command = Tcl_NewObj();
        Tcl_IncrRefCount(command);
        Tcl_Obj *result = Tcl_GetObjResult(interp);
        int length = 0;
        Tcl_GetStringFromObj(result, &length);
        if (code != TCL_OK)
            writeLine(channels.error, result);
        else if (length > 0)
            writeLine(channels.output, result);
    }
    Tcl_DecrRefCount(command);
    Tcl_EvalEx(interp, "exit 0", -1, TCL_EVAL_GLOBAL);
    return 1;
}

}  // namespace pim
