/*
 * Brings the Tcl classes used for locking into the current interpreter.
 */
#include "repository/context/tcl/lockbindings.h"

#include "orb/scripting/orbtclregistration.h"
#include "repository/context/bindings/lockmanager_tcl.h"
#include "repository/context/tcl/tcllockdescription.h"
#include "tclobj/objects/tclobject.h"

#include <optional>

namespace pim {

void registerLockBindings()
{
    static std::optional<unsigned> registeredIn;
    // An empty optional equals no generation, so the very first call registers even if the
    // generation is 0.
    if (registeredIn == TclObject::currentGeneration()) return;
    registeredIn = TclObject::currentGeneration();
    registerOrbTclClasses();
    LockManager_tcl::registerClass();
    TclLockDescription::registerClass();
}

}  // namespace pim
