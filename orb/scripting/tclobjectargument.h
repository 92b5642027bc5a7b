#pragma once

// The argument conversion of every Tcl member that takes a broker or repository object by the
// Tcl name of its wrapper, and the class its answers' wrappers default to:
//
//     Corporate corporate;
//     if (tclObjectArgument(argv[2], corporate) != 0) return TCL_ERROR;
//     ...
//     TclORB_Object::tclName(result, tclWrapperClass("Corporate"))
//
// tclObjectArgument: a name that names no object raises 210036 with the name; an object that is
// no wrapper, or wraps an object of another interface, raises 210037 with the name and the
// interface's name; the nil object gives the null handle. 0, or 1 after the message.
//
// Handle is any handle class of the broker's or the repository's interfaces (an ORB_Handle
// over a proxy with a static interfaceDescriptor()).

#include "orb/interfacedescriptor.h"
#include "orb/scripting/tclorb_object.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclobject.h"

#include <type_traits>
#include <utility>

namespace pim {

class TclClass;

template <class Handle> int tclObjectArgument(const char *name, Handle &handle)
{
    TclObject *object = TclObject::find(name, 1);
    if (!object) return 1;
    if (auto *wrapper = dynamic_cast<TclORB_Object *>(object)) {
        const Handle narrowed(wrapper->object());
        if (!narrowed.isNull() || wrapper->object().isNull()) {
            handle = narrowed;
            return 0;
        }
    }
    using Proxy = std::remove_pointer_t<decltype(std::declval<const Handle &>().proxy())>;
    wrongClassError(name, Proxy::interfaceDescriptor().displayName);
    return 1;
}

// The registered Tcl class of that name when it wraps broker objects, else TclORB_Object:
// the default class of wrappers made for a member's answer, before and after the classes of
// the repository are registered.
TclClass *tclWrapperClass(const char *className);

}  // namespace pim
