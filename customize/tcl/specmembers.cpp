#include "customize/tcl/specmembers.h"

#include "customize/customizemessages.h"

namespace pim {

void setNameListResult(const std::vector<TclObject *> &objects)
{
    Tcl_Obj *names = Tcl_NewObj();
    for (TclObject *object : objects) Tcl_ListObjAppendElement(nullptr, names, Tcl_NewStringObj(object->getName(), -1));
    Tcl_SetObjResult(ZlTclGlobs::interp, names);
}

int deleteUnlessOwned(TclObject &object, bool owned)
{
    if (owned) return (TclError(customizemessages::ownedByHandler) << object.getName()).raise();
    return object.destroy();
}

}  // namespace pim
