#pragma once

// A Tcl list of object names read into toolkit objects of one class: a name that is no object
// is skipped, and its message dropped, so the member still succeeds; an object of another
// class fails the whole list with 210037 naming the expected class.

#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

// False with the interpreter's list error or 210037 raised; the list is then unchanged.
template <class T> bool readObjectList(const char *text, const char *className, VtList<T> &objects)
{
    int count = 0;
    const char **words = nullptr;
    if (Tcl_SplitList(ZlTclGlobs::interp, text, &count, &words) != TCL_OK) {
        TclError();
        return false;
    }
    VtList<T> found;
    bool wrongClass = false;
    ExceptionHandler *handler = ExceptionHandler::current();
    for (int index = 0; index < count && !wrongClass; ++index) {
        int pending = handler->count();
        TclObject *object = TclObject::find(words[index], 1);
        if (!object) {
            handler->truncate(pending);
            continue;
        }
        if (T *part = toolkitPart<T>(object))
            found.append(part);
        else {
            wrongClassError(words[index], className);
            wrongClass = true;
        }
    }
    Tcl_Free(reinterpret_cast<char *>(words));
    if (!wrongClass) objects = found;
    return !wrongClass;
}

// A member whose value is a list of objects of one class: get answers their Tcl names, set reads
// the names as readObjectList does and hands the objects over.
template <class T, class Element, auto get, auto set, const char *className>
int objectListMember(TclObject *object, int argc, const char **argv)
{
    T &target = *toolkitPart<T>(object);
    if (argc == 2) {
        setNameList(std::invoke(get, target));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    VtList<Element> objects;
    if (!readObjectList(argv[2], className, objects)) return TCL_ERROR;
    std::invoke(set, target, objects);
    return memberStatus();
}

}  // namespace pim
