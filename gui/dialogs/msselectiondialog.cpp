/*
 * Puts a combo box under the message label and forwards text, entries, rows and font to it. After
 * the combo box is gone, setters do nothing and getters give empty values. OK follows the text,
 * except when a choice from the list forces it on.
 */
#include "gui/dialogs/msselectiondialog.h"

#include "gui/dialogs/mssicmbboxindlg.h"
#include "gui/layout/msdlgcolumn.h"

#include <QLineEdit>

namespace pim {

MsSelectionDialog::MsSelectionDialog(MsMainWindow *owner, const String &name)
    : MsLabelledDialog(owner, name, "selColumn")
{
    // The combo box enters comboBox_ itself through setComboBox, and the next statement already
    // uses it.
    new MsSiCmbBoxInDlg(column(), "selection", this);
    // The label's mnemonic takes the user to the edit field.
    label()->setBuddy(comboBox_->editField());
}

MsSelectionDialog::~MsSelectionDialog()
{
    // Cuts the link so that a combo box destroyed later does not call back into this dialog.
    if (comboBox_) comboBox_->forgetDialog();
}

void *MsSelectionDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsSelectionDialog, MsLabelledDialog>(this, type);
}

FontSpec MsSelectionDialog::font() const
{
    return comboBox_ ? comboBox_->font() : FontSpec();
}

void MsSelectionDialog::setFont(const FontSpec &font)
{
    if (comboBox_) comboBox_->setFont(font);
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
    // Forcing skips the text check, so choosing an empty entry still enables OK; unforced, an
    // empty text disables it.
    enableOk(force || !text().isEmpty());
}

void MsSelectionDialog::setUpWindow()
{
    MsLabelledDialog::setUpWindow();
    // Text set by the program fires no textModified, so the starting state of OK is worked out
    // here.
    updateOkSensitive(false);
}

}  // namespace pim
