#pragma once

// Message boxes: one text with the style's icon and the buttons the box type chooses (OK, or
// Yes and No), Cancel while wanted and Help while wanted. popUp shows the box modally over the
// latest modal template dialog (or the active window) and calls the hook of the pressed button
// before it returns; Help and F1 call helpPressed and leave the box open. Escape and closing
// answer Cancel when there is one, OK in a box with OK alone, nothing in a Yes/No box.

#include "gui/dialogs/msmodaldialog.h"

namespace pim {

class MsMessageDialog : public MsModalDialog {
public:
    // Box type bits: the icon (AND 0xF0) and the buttons (AND 0xF; 4 is Yes and No).
    enum { ICON_STOP = 0x10, ICON_QUESTION = 0x20, ICON_EXCLAMATION = 0x30, ICON_INFORMATION = 0x40, YES_NO = 4 };

    MsMessageDialog(MsMainWindow *owner, const String &name) : MsModalDialog(owner, name) {}

    void *castTo(const std::type_info &type) override;

    virtual int messageBoxType() const { return 0; }

    const String &message() const { return message_; }
    void setMessage(const String &message) { message_ = message; }
    // The dialog's title, else the owner's.
    String caption() const;
    // The results of the buttons shown, in order (Help is not among them).
    std::vector<int> buttonResults() const;
    // What Escape and closing answer; 0 for nothing.
    int escapeResult() const;

protected:
    void runModal() override;

private:
    String message_;
};

// The classes differ only in their box type and whether Cancel is offered at first.
template <int Type, bool OffersCancel> class MsMessageDialogKind : public MsMessageDialog {
public:
    MsMessageDialogKind(MsMainWindow *owner, const String &name) : MsMessageDialog(owner, name)
    {
        if (!OffersCancel) delCancelButton();
    }
    void *castTo(const std::type_info &type) override
    {
        return castToSelfOr<MsMessageDialogKind, MsMessageDialog>(this, type);
    }
    int messageBoxType() const override { return Type; }
};

using MsErrorDialog = MsMessageDialogKind<MsMessageDialog::ICON_STOP, false>;
using MsInfoDialog = MsMessageDialogKind<MsMessageDialog::ICON_INFORMATION, false>;
// Same type as the error dialog, a class of its own.
class MsFatalDialog : public MsMessageDialogKind<MsMessageDialog::ICON_STOP, false> {
public:
    using MsMessageDialogKind::MsMessageDialogKind;
    void *castTo(const std::type_info &type) override
    {
        return castToSelfOr<MsFatalDialog, MsMessageDialogKind>(this, type);
    }
};
using MsWarningDialog = MsMessageDialogKind<MsMessageDialog::ICON_EXCLAMATION, true>;
using MsQuestionDialog = MsMessageDialogKind<MsMessageDialog::ICON_QUESTION, true>;
using MsYesNoWarningDialog = MsMessageDialogKind<MsMessageDialog::ICON_EXCLAMATION | MsMessageDialog::YES_NO, true>;

}  // namespace pim
