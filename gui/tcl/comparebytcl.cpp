/*
 * Orders two browser rows by a script: compare builds and evaluates the command line, then
 * readResult parses the interpreter's result.
 */
#include "gui/tcl/comparebytcl.h"

#include "foundation/message.h"
#include "gui/msbrowsobject.h"
#include "gui/tcl/guibinding.h"

#include <cstdlib>
#include <string>

namespace pim {

bool CompareByTcl::readResult(const char *text, int &value)
{
    char *end = nullptr;
    // Base 0 follows the prefix: "0x10" gives 16 and "010" gives 8.
    value = int(std::strtol(text, &end, 0));
    return end != text && *end == '\0';
}

int CompareByTcl::compare(const MsBrowsObject *a, const MsBrowsObject *b)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    Tcl_DString script;
    Tcl_DStringInit(&script);
    // The command is appended raw, so it may hold several words, while each name is quoted as one
    // element: "cmp -x" becomes "cmp -x .b.r1 .b.r2".
    Tcl_DStringAppend(&script, command_.text(), int(command_.length()));
    Tcl_DStringAppendElement(&script, tclNameOf(const_cast<MsBrowsObject *>(a)));
    Tcl_DStringAppendElement(&script, tclNameOf(const_cast<MsBrowsObject *>(b)));
    sortStatus = Tcl_EvalEx(interp, Tcl_DStringValue(&script), Tcl_DStringLength(&script), TCL_EVAL_GLOBAL);
    Tcl_DStringFree(&script);
    if (sortStatus == TCL_ERROR) {
        std::string info = "\n    " + std::string(Message::lookupText(210, 407).text().text());
        Tcl_AddErrorInfo(interp, info.c_str());
        tclErrorToMessages();
        return 0;
    }
    // Other codes, such as that of a break, also compare as equal but raise no message.
    if (sortStatus != TCL_OK) return 0;
    int value = 0;
    if (!readResult(Tcl_GetStringResult(interp), value)) {
        setTclResult(Message::lookupText(210, 406).text());
        sortStatus = TCL_ERROR;
        tclErrorToMessages();
    }
    return value;
}

}  // namespace pim
