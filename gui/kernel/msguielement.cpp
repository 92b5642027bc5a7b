#include "gui/kernel/msguielement.h"

namespace pim {

const std::type_info &MsGuiElement::typeInfo() const
{
    return typeid(MsGuiElement);
}

void *MsGuiElement::castTo(const std::type_info &type)
{
    return type == typeid(MsGuiElement) ? this : MsComponent::castTo(type);
}

}  // namespace pim
