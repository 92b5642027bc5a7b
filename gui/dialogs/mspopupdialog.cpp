/*
 * Answers casts to the popup dialog and leaves other types to MsDialog.
 */
#include "gui/dialogs/mspopupdialog.h"

namespace pim {

void *MsPopupDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsPopupDialog, MsDialog>(this, type);
}

}  // namespace pim
