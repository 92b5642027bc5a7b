#include "gui/dialogs/mslistdialog.h"

#include "gui/dialogs/mstxtlstindlg.h"
#include "gui/kernel/msdlgcolumn.h"

namespace pim {

MsListDialog::MsListDialog(MsMainWindow *owner, const String &name) : MsTemplateDialog(owner, name)
{
    column_ = new MsDlgColumn(this, "txtListColumn");
    column_->setStretchFactors(10, 10, 10, 10);
    column_->setMargins(workMargin, workMargin);
    label_ = new MsLabel(column_, "label");
    new MsTxtLstInDlg(column_, "lstName", this);
    // The label's mnemonic takes the user to the list.
    label_->setBuddy(list_);
}

MsListDialog::~MsListDialog()
{
    if (list_) list_->forgetDialog();
}

const std::type_info &MsListDialog::typeInfo() const
{
    return typeid(MsListDialog);
}

void *MsListDialog::castTo(const std::type_info &type)
{
    return type == typeid(MsListDialog) ? this : MsTemplateDialog::castTo(type);
}

MsDlgElement *MsListDialog::workElement() const
{
    return column_;
}

FontSpec MsListDialog::font() const
{
    return list_ ? list_->font() : FontSpec();
}

void MsListDialog::setFont(const FontSpec &font)
{
    if (list_) list_->setFont(font);
}

String MsListDialog::message() const
{
    return label_ ? label_->text() : String();
}

void MsListDialog::setMessage(const String &message)
{
    if (label_) label_->setText(message);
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
    return list_ ? list_->copyToClipboard() : -1;
}

void MsListDialog::updateOkSensitive()
{
    enableOk(!selectedIndexSet().empty());
}

void MsListDialog::setUpWindow()
{
    MsTemplateDialog::setUpWindow();
    updateOkSensitive();
}

}  // namespace pim
