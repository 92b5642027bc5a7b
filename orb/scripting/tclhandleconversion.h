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
#include "orb/scripting/tclrepbind.h"
#include "tclobj/tclclass.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclobject.h"

#include <type_traits>
#include <utility>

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

}  // namespace pim
