/*
 * Builds a dialog from a label and an entry field in one column, and passes the message and the
 * entry text through to them. The controls register themselves with the dialog, and on destruction
 * each side clears the other's pointer. The text accessors therefore accept an empty slot, reading
 * it as an empty string and ignoring writes.
 */
#include "gui/dialogs/msentrydialog.h"

#include "gui/controls/mssinglelinetext.h"
#include "gui/dialogs/mslblinedlg.h"
#include "gui/layout/msdlgcolumn.h"

namespace pim {

namespace {

// The dialog's entry field: the user's edits are the dialog's textModified.
class EntryField : public MsSingleLineText {
public:
    EntryField(MsGuiParent *parent, const String &name, MsEntryDialog *dialog)
        : MsSingleLineText(parent, name), dialog_(dialog)
    {
        dialog_->setField(this);
    }
    ~EntryField() override
    {
        // Null after forgetDialog, when the dialog must no longer be touched.
        if (dialog_) dialog_->setField(nullptr);
    }
    void forgetDialog() { dialog_ = nullptr; }
    void textModified() override
    {
        if (dialog_) dialog_->textModified();
    }

private:
    MsEntryDialog *dialog_;
};

}  // namespace

MsEntryDialog::MsEntryDialog(MsMainWindow *owner, const String &name) : MsTemplateDialog(owner, name)
{
    column_ = new MsDlgColumn(this, "entryColumn");
    column_->setMargins(workMargin, workMargin);
    // The new label is not assigned here: it has to enter itself through setLabel, as the next
    // line already uses label_.
    new MsLblInEDlg(column_, "label", this);
    label_->setStretchFactors(0, 0, 0, 0);
    new EntryField(column_, "lstName", this);
    // The label's mnemonic takes the user to the field.
    label_->setBuddy(field_);
    setOkDefault(true);
}

MsEntryDialog::~MsEntryDialog()
{
    // The controls can outlive this destructor, so they drop their pointers to the dialog now.
    if (label_) label_->forgetDialog();
    // The cast holds only while field_ is an EntryField; setField must not be given another kind
    // of field.
    if (field_) static_cast<EntryField *>(field_)->forgetDialog();
}

void *MsEntryDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsEntryDialog, MsTemplateDialog>(this, type);
}

MsDlgElement *MsEntryDialog::workElement() const
{
    return column_;
}

String MsEntryDialog::message() const
{
    return label_ ? label_->text() : String();
}

void MsEntryDialog::setMessage(const String &message)
{
    if (label_) label_->setText(message);
}

String MsEntryDialog::entry() const
{
    return field_ ? field_->text() : String();
}

void MsEntryDialog::setEntry(const String &entry)
{
    if (field_) field_->setText(entry);
}

MsLoginDialog::MsLoginDialog(MsMainWindow *owner, const String &name) : MsEntryDialog(owner, name)
{
    // Qt's password echo also refuses copying and dragging the text out.
    field()->setEchoMode(QLineEdit::Password);
}

void *MsLoginDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsLoginDialog, MsEntryDialog>(this, type);
}

}  // namespace pim
