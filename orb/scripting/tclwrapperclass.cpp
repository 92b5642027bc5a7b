/*
 * Resolves a name by lookup plus an ancestry test; while the wrapper base is unregistered, the
 * answer is null.
 */
#include "orb/scripting/tclwrapperclass.h"

#include "orb/scripting/tclorb_object.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *tclWrapperClass(const char *className)
{
    TclClass *found = TclClass::find(className, 0);
    return found && TclORB_Object::tclClass && found->isA(TclORB_Object::tclClass) ? found : TclORB_Object::tclClass;
}

}  // namespace pim
