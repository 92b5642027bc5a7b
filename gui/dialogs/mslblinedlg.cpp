/*
 * Links a label and its entry dialog both ways: the label fills the dialog's slot when made and
 * empties it when destroyed, unless forgetDialog cut the link first.
 */
#include "gui/dialogs/mslblinedlg.h"

#include "gui/dialogs/msentrydialog.h"

namespace pim {

MsLblInEDlg::MsLblInEDlg(MsGuiParent *parent, const String &name, MsEntryDialog *dialog)
    : MsLabel(parent, name), dialog_(dialog)
{
    dialog_->setLabel(this);
}

MsLblInEDlg::~MsLblInEDlg()
{
    if (dialog_) dialog_->setLabel(nullptr);
}

void *MsLblInEDlg::castTo(const std::type_info &type)
{
    return castToSelfOr<MsLblInEDlg, MsLabel>(this, type);
}

}  // namespace pim
