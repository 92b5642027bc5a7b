#pragma once

// A template dialog that asks for one line of text: a message label above an entry field, OK
// the default button so that Enter in the field presses it. textModified fires on the user's
// edits, never on setEntry. The login dialog's field echoes a password character for every
// character typed and lets nothing be copied out; only entry() answers the text.

#include "gui/dialogs/mstemplatedialog.h"

namespace pim {

class MsDlgColumn;
class MsLblInEDlg;
class MsSingleLineText;

class MsEntryDialog : public MsTemplateDialog {
public:
    MsEntryDialog(MsMainWindow *owner, const String &name);
    ~MsEntryDialog() override;

    void *castTo(const std::type_info &type) override;

    MsDlgElement *workElement() const override;
    virtual void textModified() {}

    // The label's text without its first "&"; a new text keeps the label's mnemonic letter.
    String message() const;
    void setMessage(const String &message);
    String entry() const;
    void setEntry(const String &entry);

    MsLblInEDlg *label() const { return label_; }
    MsSingleLineText *field() const { return field_; }
    // The controls enter and leave their slots themselves.
    void setLabel(MsLblInEDlg *label) { label_ = label; }
    void setField(MsSingleLineText *field) { field_ = field; }

private:
    MsDlgColumn *column_;
    MsLblInEDlg *label_ = nullptr;
    MsSingleLineText *field_ = nullptr;
};

class MsLoginDialog : public MsEntryDialog {
public:
    MsLoginDialog(MsMainWindow *owner, const String &name);

    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
