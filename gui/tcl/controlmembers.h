#pragma once

// The value conversions and member handlers the control classes add to the frame: reals read
// back with "%f", Tcl lists of texts, and lists of the Tcl names of objects.

#include "gui/tcl/guibinding.h"

#include <vector>

namespace pim {

template <>
struct TclValue<double> {
    static bool read(const char *text, double &value);
    static void write(double value);
};
template <>
struct TclValue<float> {
    static bool read(const char *text, float &value);
    static void write(float value);
};
// A Tcl list; a malformed one gives the interpreter's list error.
template <>
struct TclValue<std::vector<String>> {
    static bool read(const char *text, std::vector<String> &value);
    static void write(const std::vector<String> &value);
};

// The Tcl names of the objects, as a list; objects without a Tcl object are left out.
template <class List>
void writeNameList(const List &objects)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (auto *object : objects) {
        const char *name = tclNameOf(object);
        if (*name) Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(name, -1));
    }
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

template <class T, auto get>
int nameListMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    writeNameList(std::invoke(get, *toolkitPart<T>(object)));
    return TCL_OK;
}

}  // namespace pim
