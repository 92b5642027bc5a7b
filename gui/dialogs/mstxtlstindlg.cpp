/*
 * Ties a list to its dialog: it takes the dialog's list slot while it lives and passes its events
 * on, until forgetDialog cuts the link.
 */
#include "gui/dialogs/mstxtlstindlg.h"

#include "gui/dialogs/mslistdialog.h"

namespace pim {

MsTxtLstInDlg::MsTxtLstInDlg(MsGuiParent *parent, const String &name, MsListDialog *dialog)
    : MsTextList(parent, name), dialog_(dialog)
{
    dialog_->setList(this);
}

MsTxtLstInDlg::~MsTxtLstInDlg()
{
    if (dialog_) dialog_->setList(nullptr);
}

void *MsTxtLstInDlg::castTo(const std::type_info &type)
{
    return castToSelfOr<MsTxtLstInDlg, MsTextList>(this, type);
}

void MsTxtLstInDlg::activated()
{
    if (dialog_) dialog_->okByDoubleClick();
}

void MsTxtLstInDlg::selectionChanged()
{
    if (!dialog_) return;
    // OK is updated first, so the dialog's hook sees its new state.
    dialog_->updateOkSensitive();
    dialog_->selectionChanged();
}

}  // namespace pim
