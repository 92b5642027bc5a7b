#include "gui/kernel/mscomponent.h"

namespace pim {

const std::type_info &MsComponent::typeInfo() const
{
    return typeid(MsComponent);
}

void *MsComponent::castTo(const std::type_info &type)
{
    return type == typeid(MsComponent) ? this : RTTI::castTo(type);
}

}  // namespace pim
