#pragma once

// Conversions of a script's object words into handles of a broker or repository interface.
// They need the handle class alone, not its binding, so that the generated bindings and the
// Tcl classes of higher subsystems that take such objects convert them the same way:
//
//     ConfigVersion version;
//     if (tclHandleOf(argv[2], version) != 0)   // 210036 or 210037 pending
//         return TCL_ERROR;

#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_sequence.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace pim {

// The interface descriptor of a handle class.
template <class Handle> const InterfaceDescriptor &descriptorOf()
{
    using Proxy = std::remove_pointer_t<decltype(std::declval<const Handle &>().proxy())>;
    return Proxy::interfaceDescriptor();
}

// The handle a wrapper holds: 0 (a null handle for the nil object), or 1 after 210037 when
// the object is no wrapper or what it wraps is not of the handle's interface.
template <class Handle> int tclHandleOf(TclObject *object, Handle &handle)
{
    ORB_object wrapped;
    if (tclRepObjectArg(object, wrapped) != 0) return 1;
    handle = Handle(wrapped);
    if (handle.isNull() && !wrapped.isNull()) {
        wrongClassError(object->getClass()->className().c_str(), descriptorOf<Handle>().displayName);
        return 1;
    }
    return 0;
}

// The same from a wrapper's name; 1 after 210036 when no object bears the name.
template <class Handle> int tclHandleOf(const char *name, Handle &handle)
{
    TclObject *object = TclObject::find(name, 1);
    return object ? tclHandleOf(object, handle) : 1;
}

// An object result of a handle class for Tcl classes outside the bindings: the wrapper's name,
// made in the object's own class, else in the Tcl class named like the handle's interface.
template <class Handle> int tclRepReturnHandle(const Handle &handle)
{
    return tclRepReturnObject(ORB_object(handle), TclClass::find(descriptorOf<Handle>().displayName, 0));
}

// A Tcl list of wrappers' names ("" the empty list), each converted in order; the first that
// fails ends the conversion: 0, or 1 after 210048, 210036 or 210037.
template <class Handle> int tclHandlesOf(const char *text, ORB_Sequence<Handle> &handles)
{
    std::vector<std::string> names;
    if (tclRepSplitList(text, names) != 0) return 1;
    for (const std::string &name : names)
        if (tclHandleOf(name.c_str(), handles.elementAt(handles.count(), 1)) != 0) return 1;
    return 0;
}

// A list result of objects, each as a wrapper's name (made in the object's own class, else in
// the declared one). A sequence of identifiers gives objects of the declared handle class.
template <class Handle = void, class Element>
int tclRepReturnObjects(const ORB_Sequence<Element> &objects, TclClass *declaredClass)
{
    tclRepResetResult();
    for (int i = 0; i < objects.count(); ++i) {
        if constexpr (std::is_void_v<Handle>)
            tclRepAppendObject(ORB_object(objects.elementAt(i)), declaredClass);
        else
            tclRepAppendObject(ORB_object(Handle(objects.elementAt(i))), declaredClass);
    }
    return tclRepErrorsPending();
}

// An output sequence into a script's variable: the list of the wrappers' names; 0, or 1
// after 210048.
template <class Handle>
int tclRepSetObjectList(const char *name, const ORB_Sequence<Handle> &objects, TclClass *declaredClass)
{
    std::vector<String> names;
    for (int i = 0; i < objects.count(); ++i)
        names.push_back(TclORB_Object::tclName(ORB_object(objects.elementAt(i)), declaredClass));
    return tclRepSetVariableList(name, names) != 0;
}

}  // namespace pim
