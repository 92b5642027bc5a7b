/*
 * Attaching a local object deletes the one held before and switches the proxy's state to askProxy.
 */
#include "orb/services/serviceproxy.h"

namespace pim {

void *ServiceProxy::castTo(const std::type_info &type)
{
    return castToSelfOr<ServiceProxy, ORB_proxy>(this, type);
}

void ServiceProxy::attachLocalObject(RTTI *object)
{
    localObject_.reset(object);
    setState(askProxy);
}

}  // namespace pim
