/*
 * Answers runtime casts for the component class and its RTTI base.
 */
#include "gui/kernel/mscomponent.h"

namespace pim {

void *MsComponent::castTo(const std::type_info &type)
{
    return castToSelfOr<MsComponent, RTTI>(this, type);
}

}  // namespace pim
