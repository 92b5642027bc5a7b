#include "orb/services/serviceproxy.h"

namespace pim {

const std::type_info &ServiceProxy::typeInfo() const
{
    return typeid(ServiceProxy);
}

void *ServiceProxy::castTo(const std::type_info &type)
{
    return type == typeid(ServiceProxy) ? this : ORB_proxy::castTo(type);
}

void ServiceProxy::attachLocalObject(RTTI *object)
{
    localObject_.reset(object);
    setState(askProxy);
}

}  // namespace pim
