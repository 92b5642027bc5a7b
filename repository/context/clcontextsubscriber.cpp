/*
 * Takes a dying subscriber off the list of every live context, so no later pass calls it.
 */
#include "repository/context/clcontextsubscriber.h"

#include "repository/context/clientcontext.h"

namespace pim {

ClContextSubscriber::~ClContextSubscriber()
{
    ClientContext::forgetSubscriber(this);
}

void *ClContextSubscriber::castTo(const std::type_info &type)
{
    return castToSelfOr<ClContextSubscriber, RTTI>(this, type);
}

}  // namespace pim
