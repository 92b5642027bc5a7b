/*
 * Puts a text list under the message label and forwards the list operations to it. Each forwarder
 * checks list_ first, so after the list is gone setters do nothing and getters give an empty or
 * default value. OK follows the selection: updateOkSensitive reads it from the list, and the
 * set-up calls it once so the dialog starts in the right state.
 */
#include "gui/dialogs/mslistdialog.h"

#include "gui/dialogs/mstxtlstindlg.h"
#include "gui/layout/msdlgcolumn.h"

namespace pim {

MsListDialog::MsListDialog(MsMainWindow *owner, const String &name) : MsLabelledDialog(owner, name, "txtListColumn")
{
    // The returned pointer is not kept because the list enters list_ itself through setList; the
    // setBuddy call below relies on that.
    new MsTxtLstInDlg(column(), "lstName", this);
    // The label's mnemonic takes the user to the list.
    label()->setBuddy(list_);
}

MsListDialog::~MsListDialog()
{
    // The list may outlive this part of the dialog, so its link is cut here, before list_ and the
    // rest of this class are gone.
    if (list_) list_->forgetDialog();
}

void *MsListDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsListDialog, MsLabelledDialog>(this, type);
}

FontSpec MsListDialog::font() const
{
    return list_ ? list_->font() : FontSpec();
}

void MsListDialog::setFont(const FontSpec &font)
{
    if (list_) list_->setFont(font);
}

int MsListDialog::selectionPolicy() const
{
    return list_ ? list_->selectionPolicy() : MsTextList::Single;
}

void MsListDialog::setSelectionPolicy(int policy)
{
    if (list_) list_->setSelectionPolicy(policy);
}

std::vector<String> MsListDialog::selectedSet() const
{
    return list_ ? list_->selectedSet() : std::vector<String>();
}

void MsListDialog::setSelectedSet(const std::vector<String> &texts)
{
    if (list_) list_->setSelectedSet(texts);
}

std::vector<int> MsListDialog::selectedIndexSet() const
{
    return list_ ? list_->selectedIndexSet() : std::vector<int>();
}

void MsListDialog::setSelectedIndexSet(const std::vector<int> &indexes)
{
    if (list_) list_->setSelectedIndexSet(indexes);
}

std::vector<String> MsListDialog::entrySet() const
{
    return list_ ? list_->entrySet() : std::vector<String>();
}

void MsListDialog::setEntrySet(const std::vector<String> &entries)
{
    if (list_) list_->setEntrySet(entries);
}

int MsListDialog::rowCount() const
{
    return list_ ? list_->rowCount() : 0;
}

void MsListDialog::setRowCount(int rows)
{
    if (list_) list_->setRowCount(rows);
}

void MsListDialog::makeVisible(const String &text)
{
    if (list_) list_->makeVisible(text);
}

void MsListDialog::makeIndexVisible(int index)
{
    if (list_) list_->makeIndexVisible(index);
}

void MsListDialog::setTop(const String &text)
{
    if (list_) list_->setTop(text);
}

void MsListDialog::setTopIndex(int index)
{
    if (list_) list_->setTopIndex(index);
}

int MsListDialog::setClipboardValue()
{
    // A missing list gives the same -1 as an empty selection.
    return list_ ? list_->copyToClipboard() : -1;
}

void MsListDialog::updateOkSensitive()
{
    // Without a list the index set is empty too, so OK becomes insensitive.
    enableOk(!selectedIndexSet().empty());
}

void MsListDialog::setUpWindow()
{
    MsLabelledDialog::setUpWindow();
    // Selections made by the program fire no selectionChanged, so the state they leave is picked
    // up here.
    updateOkSensitive();
}

}  // namespace pim
