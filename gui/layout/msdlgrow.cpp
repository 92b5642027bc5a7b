/*
 * Gives rows their own cast, with MsDlgBox as the base.
 */
#include "gui/layout/msdlgrow.h"

namespace pim {

void *MsDlgRow::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDlgRow, MsDlgBox>(this, type);
}

}  // namespace pim
