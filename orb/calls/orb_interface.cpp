#include "orb/calls/orb_interface.h"

namespace pim {

const std::type_info &ORB_interface::typeInfo() const
{
    return typeid(ORB_interface);
}

void *ORB_interface::castTo(const std::type_info &type)
{
    return type == typeid(ORB_interface) ? this : RTTI::castTo(type);
}

}  // namespace pim
