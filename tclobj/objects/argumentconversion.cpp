/*
 * Turns command words into C numbers, list indexes and string vectors, and leaves the error text
 * in the interpreter's result. The number readers accept a word only when strtol or strtoul found
 * digits, stayed in range and left nothing but white space, and they write the output only then.
 */
#include "tclobj/objects/argumentconversion.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pim {

namespace {

bool onlySpaceFrom(const char *text)
{
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    return *text == '\0';
}

}  // namespace

int getLongArg(Tcl_Interp *interp, const char *text, long *value)
{
    char *end = nullptr;
    // The C library sets errno on overflow but never clears it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    long number = std::strtol(text, &end, 0);
    if (end == text || errno == ERANGE || !onlySpaceFrom(end)) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("expected integer but got \"%s\"", text));
        return TCL_ERROR;
    }
    *value = number;
    return TCL_OK;
}

int getUnsignedArg(Tcl_Interp *interp, const char *text, unsigned long *value)
{
    const char *start = text;
    while (std::isspace(static_cast<unsigned char>(*start))) ++start;
    char *end = nullptr;
    errno = 0;
    // strtoul itself accepts "-1" and wraps it to a huge value, so the sign is checked first,
    // behind any leading white space.
    unsigned long number = *start == '-' ? 0 : std::strtoul(start, &end, 0);
    if (*start == '-' || end == start || errno == ERANGE || !onlySpaceFrom(end)) {
        Tcl_AppendResult(interp, "expected unsigned integer but got \"", text, "\"", nullptr);
        return TCL_ERROR;
    }
    *value = number;
    return TCL_OK;
}

int relativeIndex(Tcl_Interp *interp, const char *text, int count, long *value)
{
    // With count 5, "end-1" becomes "4-1" and gives 3; with count 0, "end" gives -1. The result is
    // not checked against the list's range.
    std::string expression = text;
    if (expression.compare(0, 3, "end") == 0)
        expression.replace(0, 3, std::to_string(count - 1));
    else if (expression.compare(0, 3, "len") == 0)
        expression.replace(0, 3, std::to_string(count));
    return Tcl_ExprLong(interp, expression.c_str(), value);
}

bool splitList(Tcl_Interp *interp, const char *text, std::vector<std::string> &elements)
{
    int count = 0;
    const char **items = nullptr;
    if (Tcl_SplitList(interp, text, &count, &items) != TCL_OK) return false;
    // The strings are copied before the free, because Tcl keeps the array and its strings in one
    // block.
    elements.assign(items, items + count);
    Tcl_Free(reinterpret_cast<char *>(items));
    return true;
}

}  // namespace pim
