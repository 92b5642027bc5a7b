/*
 * Copies the handler's name at construction, since present() must still name a handler that has
 * gone and can then no longer be asked.
 */
#include "customize/modules/modulehandlerref.h"

#include "customize/customizemessages.h"
#include "customize/modules/modulehandler.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

ModuleHandlerRef::ModuleHandlerRef(ModuleHandler *handler)
    : handler_(handler), alive_(handler->liveness()), name_(handler->scriptName())
{}

bool ModuleHandlerRef::present() const
{
    if (!alive_.expired()) return true;
    raiseError(customizemessages::noSuchObject, name_);
    return false;
}

}  // namespace pim
