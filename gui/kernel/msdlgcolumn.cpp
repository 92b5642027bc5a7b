/*
 * Reports the class's own type and answers casts to it, leaving others to MsDlgBox.
 */
#include "gui/kernel/msdlgcolumn.h"

namespace pim {

const std::type_info &MsDlgColumn::typeInfo() const
{
    return typeid(MsDlgColumn);
}

void *MsDlgColumn::castTo(const std::type_info &type)
{
    return type == typeid(MsDlgColumn) ? this : MsDlgBox::castTo(type);
}

}  // namespace pim
