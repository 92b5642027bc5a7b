/*
 * Answers levelChanged with 1 when no module handler is present, without asking the handler, and
 * refuses a script's delete of an owned object.
 */
#include "customize/tcl/specmembers.h"

#include "customize/customizemessages.h"

namespace pim {

int levelChangedStatus(CustomizeHandler &handler)
{
    return handler.moduleHandlerPresent() ? handler.levelChanged() : 1;
}

int deleteUnlessOwned(TclObject &object, bool owned)
{
    if (owned) return (TclError(customizemessages::ownedByHandler) << object.getName()).raise();
    return object.destroy();
}

}  // namespace pim
