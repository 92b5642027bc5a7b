/*
 * Links a notebook to its dialog: it fills the dialog's slot when made, empties it when destroyed
 * unless forgetDialog came first, and passes page switches on to the dialog while the link holds.
 */
#include "gui/dialogs/msntbkindialog.h"

#include "gui/containers/msnotebkpage.h"
#include "gui/dialogs/msnotebkdialog.h"

namespace pim {

MsNtBkInDialog::MsNtBkInDialog(MsNoteBkDialog *dialog)
    : MsNoteBook(dialog, dialog->name() + "InDialog"), dialog_(dialog)
{
    dialog->setNoteBook(this);
}

MsNtBkInDialog::~MsNtBkInDialog()
{
    if (dialog_) dialog_->setNoteBook(nullptr);
}

void *MsNtBkInDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsNtBkInDialog, MsNoteBook>(this, type);
}

void MsNtBkInDialog::pageChanged()
{
    if (dialog_) dialog_->pageChanged();
}

void MsNtBkInDialog::setUpWindow()
{
    setUpNoteBook();
    setUpPages();
}

}  // namespace pim
