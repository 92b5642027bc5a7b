#include "gui/dialogs/msselectiondialog.h"

#include "gui/dialogs/mssicmbboxindlg.h"
#include "gui/kernel/msdlgcolumn.h"

#include <QLineEdit>

namespace pim {

MsSelectionDialog::MsSelectionDialog(MsMainWindow *owner, const String &name) : MsTemplateDialog(owner, name)
{
    column_ = new MsDlgColumn(this, "selColumn");
    column_->setStretchFactors(10, 10, 10, 10);
    column_->setMargins(workMargin, workMargin);
    label_ = new MsLabel(column_, "label");
    new MsSiCmbBoxInDlg(column_, "selection", this);
    // The label's mnemonic takes the user to the edit field.
    label_->setBuddy(comboBox_->editField());
}

MsSelectionDialog::~MsSelectionDialog()
{
    if (comboBox_) comboBox_->forgetDialog();
}

const std::type_info &MsSelectionDialog::typeInfo() const
{
    return typeid(MsSelectionDialog);
}

void *MsSelectionDialog::castTo(const std::type_info &type)
{
    return type == typeid(MsSelectionDialog) ? this : MsTemplateDialog::castTo(type);
}

MsDlgElement *MsSelectionDialog::workElement() const
{
    return column_;
}

FontSpec MsSelectionDialog::font() const
{
    return comboBox_ ? comboBox_->font() : FontSpec();
}

void MsSelectionDialog::setFont(const FontSpec &font)
{
    if (comboBox_) comboBox_->setFont(font);
}

String MsSelectionDialog::message() const
{
    return label_ ? label_->text() : String();
}

void MsSelectionDialog::setMessage(const String &message)
{
    if (label_) label_->setText(message);
}

String MsSelectionDialog::text() const
{
    return comboBox_ ? comboBox_->text() : String();
}

void MsSelectionDialog::setText(const String &text)
{
    if (comboBox_) comboBox_->setText(text);
}

std::vector<String> MsSelectionDialog::entrySet() const
{
    return comboBox_ ? comboBox_->entrySet() : std::vector<String>();
}

void MsSelectionDialog::setEntrySet(const std::vector<String> &entries)
{
    if (comboBox_) comboBox_->setEntrySet(entries);
}

int MsSelectionDialog::rowCount() const
{
    return comboBox_ ? comboBox_->rowCount() : 0;
}

void MsSelectionDialog::setRowCount(int rows)
{
    if (comboBox_) comboBox_->setRowCount(rows);
}

void MsSelectionDialog::updateOkSensitive(bool force)
{
    enableOk(force || !text().isEmpty());
}

void MsSelectionDialog::setUpWindow()
{
    MsTemplateDialog::setUpWindow();
    updateOkSensitive(false);
}

}  // namespace pim
