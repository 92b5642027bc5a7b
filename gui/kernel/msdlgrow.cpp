/*
 * Reports the class's own type and answers casts to it, leaving others to MsDlgBox.
 */
#include "gui/kernel/msdlgrow.h"

namespace pim {

const std::type_info &MsDlgRow::typeInfo() const
{
    return typeid(MsDlgRow);
}

void *MsDlgRow::castTo(const std::type_info &type)
{
    return type == typeid(MsDlgRow) ? this : MsDlgBox::castTo(type);
}

}  // namespace pim
