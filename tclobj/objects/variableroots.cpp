#include "tclobj/objects/variableroots.h"

#include "tclobj/objects/garbagecollector.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pim {

namespace {

struct Procedure {
    Tcl_ObjCmdProc *proc = nullptr;
    ClientData clientData = nullptr;
};

// The procedures behind the commands that list and read variables, as Tcl made them.
struct Procedures {
    Procedure infoVars, infoLocals, infoLevel, namespaceChildren, uplevel, arrayExists, arrayGet;
};

Procedures procedures;
bool captured = false;
ObjectMarks *activeMarks = nullptr;

// Runs one frame's part of the scan; reached through `uplevel`, which alone enters a frame.
const char frameCommandName[] = "::pim::markFrameVariables";

// A non-null text from a trace procedure stops the traces of the variable set before it.
char stopOtherTraces[] = "";

bool take(Tcl_Interp *interp, const char *name, Procedure &procedure)
{
    Tcl_CmdInfo info;
    if (!Tcl_GetCommandInfo(interp, name, &info) || !info.objProc) return false;
    procedure = {info.objProc, info.objClientData};
    return true;
}

// Runs a taken procedure on the words; the result stays in the interpreter.
int run(Tcl_Interp *interp, const Procedure &procedure, std::initializer_list<Tcl_Obj *> words)
{
    std::vector<Tcl_Obj *> objv(words);
    for (Tcl_Obj *word : objv) Tcl_IncrRefCount(word);
    int code = procedure.proc(procedure.clientData, interp, static_cast<int>(objv.size()), objv.data());
    for (Tcl_Obj *word : objv) Tcl_DecrRefCount(word);
    return code;
}

Tcl_Obj *text(const char *value)
{
    return Tcl_NewStringObj(value, -1);
}

// The elements of the list a taken procedure returns; none when it fails.
std::vector<Tcl_Obj *> listResult(Tcl_Interp *interp, const Procedure &procedure,
                                  std::initializer_list<Tcl_Obj *> words)
{
    std::vector<Tcl_Obj *> elements;
    if (run(interp, procedure, words) != TCL_OK) return elements;
    Tcl_Obj *result = Tcl_GetObjResult(interp);
    int count = 0;
    Tcl_Obj **items = nullptr;
    if (Tcl_ListObjGetElements(nullptr, result, &count, &items) != TCL_OK) return elements;
    for (int index = 0; index < count; ++index) {
        Tcl_IncrRefCount(items[index]);
        elements.push_back(items[index]);
    }
    return elements;
}

void release(std::vector<Tcl_Obj *> &objects)
{
    for (Tcl_Obj *object : objects) Tcl_DecrRefCount(object);
    objects.clear();
}

void markValue(ObjectMarks &marked, Tcl_Obj *value)
{
    int length = 0;
    const char *characters = Tcl_GetStringFromObj(value, &length);
    markObjectNames(marked, std::string_view(characters, static_cast<std::size_t>(length)));
}

// Runs first among the variable's traces, being the newest. While it runs Tcl calls none of the
// variable's traces, so the variable is read here without running any; the text it returns
// keeps the older traces from running after it.
char *peekTrace(ClientData, Tcl_Interp *interp, const char *name1, const char *, int flags)
{
    int scope = flags & (TCL_GLOBAL_ONLY | TCL_NAMESPACE_ONLY);
    Tcl_Obj *name = text(name1);
    Tcl_IncrRefCount(name);
    if (run(interp, procedures.arrayExists, {text("exists"), name}) == TCL_OK &&
        std::string_view(Tcl_GetStringResult(interp)) == "1") {
        if (run(interp, procedures.arrayGet, {text("get"), name}) == TCL_OK)
            markValue(*activeMarks, Tcl_GetObjResult(interp));
    } else if (Tcl_Obj *value = Tcl_GetVar2Ex(interp, name1, nullptr, scope)) {
        markValue(*activeMarks, value);
    }
    Tcl_DecrRefCount(name);
    return stopOtherTraces;
}

// Marks what a variable of the current frame (or a qualified one) names.
void markVariable(Tcl_Interp *interp, Tcl_Obj *name)
{
    // Once every object a sweep could take is marked, the rest of the scan is of no use.
    if (activeMarks->isComplete()) return;
    const char *characters = Tcl_GetString(name);
    const int flags = TCL_TRACE_READS;
    if (Tcl_TraceVar2(interp, characters, nullptr, flags, peekTrace, nullptr) != TCL_OK) return;
    Tcl_GetVar2Ex(interp, characters, nullptr, 0);
    Tcl_UntraceVar2(interp, characters, nullptr, flags, peekTrace, nullptr);
}

int markFrameVariablesCommand(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    if (!activeMarks) return TCL_OK;
    std::vector<Tcl_Obj *> names = listResult(interp, procedures.infoLocals, {text("locals")});
    for (Tcl_Obj *name : names) markVariable(interp, name);
    release(names);
    return TCL_OK;
}

// The frame command is ours again, whatever a script did to it.
void ensureFrameCommand(Tcl_Interp *interp)
{
    Tcl_CmdInfo info;
    if (Tcl_GetCommandInfo(interp, frameCommandName, &info) && info.objProc == markFrameVariablesCommand) return;
    Tcl_CreateObjCommand(interp, frameCommandName, markFrameVariablesCommand, nullptr, nullptr);
}

void markNamespaceVariables(Tcl_Interp *interp)
{
    std::vector<std::string> namespaces{"::"};
    while (!namespaces.empty()) {
        std::string space = std::move(namespaces.back());
        namespaces.pop_back();
        std::string pattern = (space == "::" ? space : space + "::") + "*";
        std::vector<Tcl_Obj *> names = listResult(interp, procedures.infoVars, {text("vars"), text(pattern.c_str())});
        for (Tcl_Obj *name : names) {
            std::string_view qualified = Tcl_GetString(name);
            if (qualified.starts_with("::")) {
                markVariable(interp, name);
            } else {
                Tcl_Obj *global = Tcl_ObjPrintf("::%s", qualified.data());
                Tcl_IncrRefCount(global);
                markVariable(interp, global);
                Tcl_DecrRefCount(global);
            }
        }
        release(names);
        std::vector<Tcl_Obj *> children =
            listResult(interp, procedures.namespaceChildren, {text("children"), text(space.c_str())});
        for (Tcl_Obj *child : children) namespaces.emplace_back(Tcl_GetString(child));
        release(children);
    }
}

void markFrameVariables(Tcl_Interp *interp)
{
    if (run(interp, procedures.infoLevel, {text("level")}) != TCL_OK) return;
    int depth = 0;
    if (Tcl_GetIntFromObj(nullptr, Tcl_GetObjResult(interp), &depth) != TCL_OK) return;
    ensureFrameCommand(interp);
    Tcl_Obj *script = Tcl_NewListObj(0, nullptr);
    Tcl_ListObjAppendElement(nullptr, script, text(frameCommandName));
    Tcl_IncrRefCount(script);
    for (int level = 1; level <= depth; ++level)
        run(interp, procedures.uplevel, {text("uplevel"), Tcl_ObjPrintf("#%d", level), script});
    Tcl_DecrRefCount(script);
}

}  // namespace

void VariableRoots::capture(Tcl_Interp *interp)
{
    captured = take(interp, "::tcl::info::vars", procedures.infoVars) &&
               take(interp, "::tcl::info::locals", procedures.infoLocals) &&
               take(interp, "::tcl::info::level", procedures.infoLevel) &&
               take(interp, "::tcl::namespace::children", procedures.namespaceChildren) &&
               take(interp, "::uplevel", procedures.uplevel) &&
               take(interp, "::tcl::array::exists", procedures.arrayExists) &&
               take(interp, "::tcl::array::get", procedures.arrayGet);
    if (captured) ensureFrameCommand(interp);
}

void VariableRoots::forget()
{
    captured = false;
    procedures = {};
}

bool VariableRoots::isReady()
{
    return captured;
}

void VariableRoots::mark(Tcl_Interp *interp, ObjectMarks &marked)
{
    if (!captured) return;
    activeMarks = &marked;
    markNamespaceVariables(interp);
    markFrameVariables(interp);
    activeMarks = nullptr;
}

}  // namespace pim
