#pragma once

// The value conversions and member handlers the control classes add to the frame: reals read
// back with "%f", Tcl lists of texts and of integers, paths, lists of the Tcl names of objects,
// and methods with arguments.

#include "foundation/pathname.h"
#include "gui/tcl/kernel/guibinding.h"

#include <tuple>
#include <utility>
#include <vector>

namespace pim {

template <> struct TclValue<double> {
    static bool read(const char *text, double &value);
    static void write(double value);
};
template <> struct TclValue<float> {
    static bool read(const char *text, float &value);
    static void write(float value);
};
// A Tcl list; a malformed one gives the interpreter's list error.
template <> struct TclValue<std::vector<String>> {
    static bool read(const char *text, std::vector<String> &value);
    static void write(const std::vector<String> &value);
};

// A Tcl list of integers; the first element that is not one gives the interpreter's integer
// error.
template <> struct TclValue<std::vector<int>> {
    static bool read(const char *text, std::vector<int> &value);
    static void write(const std::vector<int> &value);
};
// A path, as written.
template <> struct TclValue<PathName> {
    static bool read(const char *text, PathName &value);
};

// The Tcl names of the objects, as a list; objects without a Tcl object are left out.
template <class List> void writeNameList(const List &objects)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (auto *object : objects) {
        const char *name = tclNameOf(object);
        if (*name) Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(name, -1));
    }
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

template <class T, auto get> int nameListMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    writeNameList(std::invoke(get, *toolkitPart<T>(object)));
    return TCL_OK;
}

// A link to another object, read as its Tcl name (empty when none): a name of the target's class
// links it (210036 or 210037 otherwise, nothing changed), the empty word unlinks.
template <class T, class Target, auto get, Target *(*cast)(const char *), auto link, auto unlink>
int linkMember(TclObject *object, int argc, const char **argv)
{
    if (argc == 2) return referenceMember<T, get>(object, argc, argv);
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    T &target = *toolkitPart<T>(object);
    if (!*argv[2]) {
        std::invoke(unlink, target);
        return setterStatus();
    }
    Target *linked = cast(argv[2]);
    if (!linked) return TCL_ERROR;
    std::invoke(link, target, linked);
    return setterStatus();
}

// The selection policies of text lists, list dialogs and file choosers: "SINGLE", "MULTIPLE",
// "EXTENDED", "BROWSE".
extern const EnumWords selectionPolicyWords;

// A method taking exactly the listed arguments, each converted by its type. A result goes to the
// interpreter; messages the operation raised make it fail with them.
template <class T, auto method, class... Arguments> int argumentsMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 + int(sizeof...(Arguments))) return wrongArgsError(argv[0], argv[1]);
    std::tuple<Arguments...> values;
    bool read = std::apply(
        [argv](Arguments &...value) {
            int word = 2;
            return (TclValue<Arguments>::read(argv[word++], value) && ...);
        },
        values);
    if (!read) return TCL_ERROR;
    T &target = *toolkitPart<T>(object);
    using Result =
        decltype(std::apply([&target](Arguments &...value) { return std::invoke(method, target, value...); }, values));
    if constexpr (std::is_void_v<Result>) {
        std::apply([&target](Arguments &...value) { std::invoke(method, target, value...); }, values);
    } else {
        Result result =
            std::apply([&target](Arguments &...value) { return std::invoke(method, target, value...); }, values);
        TclValue<Result>::write(result);
    }
    return setterStatus();
}

}  // namespace pim
