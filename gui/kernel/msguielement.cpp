/*
 * Answers casts to MsGuiElement itself and leaves other types to MsComponent.
 */
#include "gui/kernel/msguielement.h"

namespace pim {

void *MsGuiElement::castTo(const std::type_info &type)
{
    return castToSelfOr<MsGuiElement, MsComponent>(this, type);
}

}  // namespace pim
