/*
 * Gives columns their own cast, with MsDlgBox as the base.
 */
#include "gui/layout/msdlgcolumn.h"

namespace pim {

void *MsDlgColumn::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDlgColumn, MsDlgBox>(this, type);
}

}  // namespace pim
