/*
 * Keeps the env array and the Environ store in step, and puts a filter before the socket command.
 * The array is filled first and only then subscribed and traced, so the initial fill is not
 * written back to the store. From then on script changes reach the store through traceEnvironment,
 * and store changes reach the array through variableSet and variableRemoved. The trace's client
 * data is the heap-allocated subscriber, which lives until the whole array is unset.
 */
#include "tclobj/interpreter/tclenvironsubscriber.h"

#include <cstring>

namespace pim {

void TclEnvironSubscriber::variableSet(const char *name)
{
    const char *value = Environ::get(name);
    // A name without a value in the store leaves the array element as it is.
    if (value) Tcl_SetVar2(interp_, "env", name, value, TCL_GLOBAL_ONLY);
}

void TclEnvironSubscriber::variableRemoved(const char *name)
{
    Tcl_UnsetVar2(interp_, "env", name, TCL_GLOBAL_ONLY);
}

void TclEnvironSubscriber::setUp(Tcl_Interp *interp)
{
    // Tcl's own tie to the C environment goes with the array: the store is the one copy.
    Tcl_UnsetVar2(interp, "env", nullptr, TCL_GLOBAL_ONLY);
    // Filled at every start, in one "array set": the array is looked up once, not once an entry.
    Tcl_Obj *pairs = Tcl_NewListObj(0, nullptr);
    EnvironIter entries;
    for (const char *entry = entries.first(); entry; entry = entries.next()) {
        // The first equals sign divides the entry: "A=b=c" gives the name "A" and the value "b=c".
        // Entries without one, or starting with one, have no usable name and are skipped.
        const char *equals = std::strchr(entry, '=');
        if (!equals || equals == entry) continue;
        Tcl_ListObjAppendElement(nullptr, pairs, Tcl_NewStringObj(entry, static_cast<int>(equals - entry)));
        Tcl_ListObjAppendElement(nullptr, pairs, Tcl_NewStringObj(equals + 1, -1));
    }
    Tcl_Obj *command[] = {Tcl_NewStringObj("array", 5), Tcl_NewStringObj("set", 3), Tcl_NewStringObj("env", 3), pairs};
    // The words need references of their own during the evaluation; the matching decrements
    // release them, the pair list included.
    for (Tcl_Obj *word : command) Tcl_IncrRefCount(word);
    Tcl_EvalObjv(interp, 4, command, TCL_EVAL_GLOBAL);
    for (Tcl_Obj *word : command) Tcl_DecrRefCount(word);
    auto *subscriber = new TclEnvironSubscriber(interp);
    Environ::subscribe(subscriber);
    Tcl_TraceVar2(interp, "env", nullptr, TCL_GLOBAL_ONLY | TCL_TRACE_WRITES | TCL_TRACE_UNSETS, traceEnvironment,
                  subscriber);
}

char *TclEnvironSubscriber::traceEnvironment(ClientData clientData, Tcl_Interp *interp, const char *, const char *name2,
                                             int flags)
{
    auto *subscriber = static_cast<TclEnvironSubscriber *>(clientData);
    if (!name2) {
        // The whole array went (as when the interpreter is deleted): so does the tie.
        if (flags & TCL_TRACE_UNSETS) {
            // Unsubscribing comes before the delete, so the store is not left with a pointer to a
            // dead subscriber. Tcl drops the trace itself along with the array.
            Environ::unsubscribe(subscriber);
            delete subscriber;
        }
        return nullptr;
    }
    if (flags & TCL_TRACE_WRITES) {
        const char *value = Tcl_GetVar2(interp, "env", name2, TCL_GLOBAL_ONLY);
        if (value) Environ::set(name2, value);
    } else if ((flags & TCL_TRACE_UNSETS) && Environ::get(name2)) {
        // Reached only while the store still has the name. When variableRemoved unsets an element
        // whose name has already left the store, the change ends here instead of going round
        // again.
        Environ::unset(name2);
    }
    return nullptr;
}

namespace {

Tcl_ObjCmdProc *stockSocket = nullptr;
ClientData stockSocketData = nullptr;

// Scans the leading options, then hands the unchanged words to the saved stock procedure, which
// does the real argument checking.
int socketCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    for (int index = 1; index < objc; ++index) {
        const char *word = Tcl_GetString(objv[index]);
        // The first word without a dash, normally the host, ends the options.
        if (word[0] != '-') break;
        if (std::strcmp(word, "-server") == 0) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj("-server option is not supported", -1));
            return TCL_ERROR;
        }
        // -myaddr and -myport take a value
        if (std::strcmp(word, "-myaddr") == 0 || std::strcmp(word, "-myport") == 0) ++index;
    }
    return stockSocket(stockSocketData, interp, objc, objv);
}

}  // namespace

// Swaps the procedure inside the existing command and saves the stock one for socketCommand to
// call. Run it once per interpreter: a second run would save socketCommand as the stock procedure,
// and it would then call itself without end. A missing or non-object command is left alone.
void restrictSocketCommand(Tcl_Interp *interp)
{
    Tcl_CmdInfo info;
    if (!Tcl_GetCommandInfo(interp, "socket", &info) || !info.isNativeObjectProc) return;
    stockSocket = info.objProc;
    stockSocketData = info.objClientData;
    info.objProc = socketCommand;
    info.objClientData = nullptr;
    Tcl_SetCommandInfo(interp, "socket", &info);
}

}  // namespace pim
