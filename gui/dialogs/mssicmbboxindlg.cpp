/*
 * Passes the combo box's events on to its selection dialog and keeps the dialog's slot up to date.
 * After forgetDialog the events are dropped.
 */
#include "gui/dialogs/mssicmbboxindlg.h"

#include "gui/dialogs/msselectiondialog.h"

namespace pim {

MsSiCmbBoxInDlg::MsSiCmbBoxInDlg(MsGuiParent *parent, const String &name, MsSelectionDialog *dialog)
    : MsComboBox(parent, name), dialog_(dialog)
{
    dialog_->setComboBox(this);
}

MsSiCmbBoxInDlg::~MsSiCmbBoxInDlg()
{
    if (dialog_) dialog_->setComboBox(nullptr);
}

void *MsSiCmbBoxInDlg::castTo(const std::type_info &type)
{
    return castToSelfOr<MsSiCmbBoxInDlg, MsComboBox>(this, type);
}

void MsSiCmbBoxInDlg::selectionChanged()
{
    if (!dialog_) return;
    dialog_->selectionChanged();
    // Comes after the hook, so OK ends up sensitive whatever the hook did to it.
    dialog_->updateOkSensitive(true);
}

void MsSiCmbBoxInDlg::doubleClicked()
{
    if (dialog_) dialog_->okByDoubleClick();
}

void MsSiCmbBoxInDlg::textModified()
{
    if (!dialog_) return;
    // Comes before the hook, so textModified can still override the state of OK.
    dialog_->updateOkSensitive(false);
    dialog_->textModified();
}

}  // namespace pim
