#include "gui/dialogs/mspopupdialog.h"

namespace pim {

const std::type_info &MsPopupDialog::typeInfo() const
{
    return typeid(MsPopupDialog);
}

void *MsPopupDialog::castTo(const std::type_info &type)
{
    return type == typeid(MsPopupDialog) ? this : MsDialog::castTo(type);
}

}  // namespace pim
