/*
 * Copies a template into a text section while substituting variables and command results. Both
 * expand commands get their text ready and meet in expandIntoSection, which chooses the scope: the
 * caller's, with current_section put back afterwards, or a fresh one made by ::apply. As ::apply
 * passes only Tcl words, the C++ arguments wait on the pendingExpansions stack until the scope
 * command takes them. Either way writeIntoSection finds the section, sets current_section and runs
 * expandText. registerTemplateScopeCommand has to have run before a template with context words is
 * expanded.
 */
#include "tclobj/reports/templateexpansion.h"

#include "tclobj/reports/exptextfilter.h"
#include "tclobj/reports/filecontents.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"
#include "tclobj/reports/tcltextsection.h"

#include <cstring>
#include <string>
#include <vector>

namespace pim {

namespace {

const char *const currentSection = "current_section";

// The "]" that closes the command starting at `start`, by Tcl's rules for nested commands;
// null with Tcl's message in the result when there is none.
const char *closingBracket(Tcl_Interp *interp, const char *start)
{
    const char *end = start + std::strlen(start);
    for (const char *command = start;;) {
        Tcl_Parse parse;
        // The 1 asks for a nested command, which a "]" also ends. commandSize includes the
        // terminator: in «set a 1; get a] x» the first round stops after ";" and the second after
        // "]", whose position is returned.
        if (Tcl_ParseCommand(interp, command, static_cast<int>(end - command), 1, &parse) != TCL_OK) return nullptr;
        const char *next = parse.commandStart + parse.commandSize;
        Tcl_FreeParse(&parse);
        if (next > command && next[-1] == ']') return next - 1;
        // Stops at the end of the text, and also when a parse made no progress, which would
        // otherwise loop for ever.
        if (next >= end || next <= command) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj("missing close-bracket", -1));
            return nullptr;
        }
        command = next;
    }
}

// The characters up to the next one the expansion treats specially.
std::size_t plainRun(const char *text)
{
    return std::strcspn(text, "\\~\n");
}

// Without a scope of its own, current_section gets back the value it had (unset when empty).
class CurrentSectionKeeper {
public:
    explicit CurrentSectionKeeper(Tcl_Interp *interp) : interp_(interp)
    {
        const char *value = Tcl_GetVar(interp_, currentSection, 0);
        if (value) saved_ = value;
    }
    ~CurrentSectionKeeper()
    {
        // Setting or unsetting the variable can alter the interpreter's result, so the result or
        // error message of the expansion is put aside and restored.
        Tcl_InterpState state = Tcl_SaveInterpState(interp_, TCL_OK);
        if (!saved_.empty())
            Tcl_SetVar(interp_, currentSection, saved_.c_str(), 0);
        else
            Tcl_UnsetVar(interp_, currentSection, 0);
        Tcl_RestoreInterpState(interp_, state);
    }
    CurrentSectionKeeper(const CurrentSectionKeeper &) = delete;
    CurrentSectionKeeper &operator=(const CurrentSectionKeeper &) = delete;

private:
    Tcl_Interp *interp_;
    std::string saved_;
};

int writeIntoSection(Tcl_Interp *interp, int argc, const char **argv, const char *templateText)
{
    TclTextSection *section = TclTextSection::find(argv[1]);
    if (!section) return returnTclError();
    // Set before the expansion, so that commands in the template can name the section they write
    // into.
    if (!Tcl_SetVar(interp, currentSection, argv[1], TCL_LEAVE_ERR_MSG)) return TCL_ERROR;
    int code = expandText(interp, *section, templateText);
    // Otherwise the result of the last "~[command]" would remain as the result of the whole
    // expansion.
    if (code == TCL_OK) Tcl_ResetResult(interp);
    return code;
}

// A template with context words runs in a scope of its own: the body of a lambda without
// arguments, one level above the caller's frame, whose variables go with it. The lambda's body
// is the scope command, which takes the expansion waiting here (once: called again from the
// template, it finds none).
struct PendingExpansion {
    int argc;
    // Borrowed from the caller, whose frame outlasts the scope command.
    const char **argv;
    const char *templateText;
};
std::vector<PendingExpansion> pendingExpansions;

const char *const scopeCommand = "::pim::expandInScope";

class PendingExpansionGuard {
public:
    explicit PendingExpansionGuard(const PendingExpansion &expansion) : depth_(pendingExpansions.size())
    {
        pendingExpansions.push_back(expansion);
    }
    // Returns the stack to its earlier depth: nothing changes when the scope command took the
    // entry, and the entry is dropped when ::apply failed before that.
    ~PendingExpansionGuard() { pendingExpansions.resize(depth_); }
    PendingExpansionGuard(const PendingExpansionGuard &) = delete;
    PendingExpansionGuard &operator=(const PendingExpansionGuard &) = delete;

private:
    std::size_t depth_;
};

int expandInScopeCommand(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    if (pendingExpansions.empty()) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("no template expansion is waiting for a scope", -1));
        return TCL_ERROR;
    }
    PendingExpansion expansion = pendingExpansions.back();
    pendingExpansions.pop_back();
    // A lone nocontext sets no variables, but with more words it is an ordinary name: «nocontext
    // 1» gives argc 5 and sets the variable nocontext to 1. expandIntoSection has made sure that
    // the words come in pairs, so index + 1 stays in range.
    if (expansion.argc > 4 || std::strcmp(expansion.argv[3], "nocontext") != 0)
        for (int index = 3; index < expansion.argc; index += 2)
            if (!Tcl_SetVar(interp, expansion.argv[index], expansion.argv[index + 1], TCL_LEAVE_ERR_MSG))
                return TCL_ERROR;
    return writeIntoSection(interp, expansion.argc, expansion.argv, expansion.templateText);
}

int expandInNewScope(Tcl_Interp *interp, int argc, const char **argv, const char *templateText)
{
    PendingExpansionGuard guard({argc, argv, templateText});
    // The argument list, the body and the namespace. The last makes commands in the template
    // resolve as in the caller, where ::apply would otherwise use the global namespace.
    Tcl_Obj *lambda[3] = {Tcl_NewObj(), Tcl_NewStringObj(scopeCommand, -1),
                          Tcl_NewStringObj(Tcl_GetCurrentNamespace(interp)->fullName, -1)};
    Tcl_Obj *words[2] = {Tcl_NewStringObj("::apply", -1), Tcl_NewListObj(3, lambda)};
    for (Tcl_Obj *word : words) Tcl_IncrRefCount(word);
    int code = Tcl_EvalObjv(interp, 2, words, 0);
    for (Tcl_Obj *word : words) Tcl_DecrRefCount(word);
    return code;
}

int expandIntoSection(Tcl_Interp *interp, int argc, const char **argv, const char *templateText)
{
    if (argc == 3) {
        CurrentSectionKeeper keeper(interp);
        return writeIntoSection(interp, argc, argv, templateText);
    }
    bool noContext = argc == 4 && std::strcmp(argv[3], "nocontext") == 0;
    // argc 5 leaves two words, one pair; argc 4 leaves a single word, which is refused unless it
    // is nocontext.
    if (!noContext && (argc - 3) % 2 != 0) return TclException(tclmessages::badContextWords).raise();
    return expandInNewScope(interp, argc, argv, templateText);
}

}  // namespace

int expandText(Tcl_Interp *interp, TextSection &section, const char *templateText)
{
    const char *p = templateText;
    while (*p) {
        if (std::size_t run = plainRun(p)) {
            section.appendText(p, static_cast<int>(run));
            p += run;
            continue;
        }
        if (*p == '\n') {
            section.newLine();
            ++p;
        } else if (*p == '\\') {
            // Only "\~" and "\\" lose the backslash. In "\~$x" the "~" is written here and "$x"
            // then follows as plain text; before other characters the backslash itself is written.
            if (p[1] == '~' || p[1] == '\\') ++p;
            section.appendChar(*p++);
        } else if (p[1] == '$') {
            const char *end = nullptr;
            const char *value = Tcl_ParseVar(interp, p + 1, &end);
            if (!value) return TCL_ERROR;
            section.append(value);
            p = end;
        } else if (p[1] == '[') {
            const char *close = closingBracket(interp, p + 2);
            if (!close) return TCL_ERROR;
            // For "~[get x]" close is p + 7, so the five characters «get x» are evaluated, and p
            // then goes on behind the bracket.
            int code = Tcl_EvalEx(interp, p + 2, static_cast<int>(close - (p + 2)), 0);
            if (code != TCL_OK) {
                section.popIndent();
                return code;
            }
            section.append(Tcl_GetStringResult(interp));
            p = close + 1;
        } else {
            // A "~" before anything else stands for itself.
            section.appendChar(*p++);
        }
    }
    return TCL_OK;
}

int expandTextCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 3) return TclException(tclmessages::expandTextUsage).raise();
    ExpTextFilter filter(argv[2]);
    return expandIntoSection(interp, argc, argv, filter.contents());
}

int expandFileCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 3) return TclException(tclmessages::expandFileUsage).raise();
    // A template file that cannot be read expands to nothing.
    FileContents file{PathName(argv[2])};
    return expandIntoSection(interp, argc, argv, file.contents());
}

int getCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return TclException(tclmessages::getUsage).raise();
    // Without TCL_LEAVE_ERR_MSG an unset variable leaves no error message, and the default or an
    // empty result takes its place.
    const char *value = Tcl_GetVar(interp, argv[1], 0);
    if (!value && argc == 3) value = argv[2];
    if (value)
        Tcl_SetObjResult(interp, Tcl_NewStringObj(value, -1));
    else
        Tcl_ResetResult(interp);
    return TCL_OK;
}

void registerTemplateScopeCommand(Tcl_Interp *interp)
{
    Tcl_CreateObjCommand(interp, scopeCommand, expandInScopeCommand, nullptr, nullptr);
}

}  // namespace pim
