#pragma once

// The base of the choosers: a modal dialog that keeps its value between uses. popUp shows the
// chooser's window over the latest modal template dialog (or the active window), with a Help
// button while Help is wanted that calls helpPressed and leaves the window open; accepted, the
// window's answer becomes the value and okPressed fires, otherwise cancelPressed and nothing
// changes. Unattended the chooser is cancelled.

#include "gui/dialogs/msmodaldialog.h"

#include <memory>

class QDialogButtonBox;

namespace pim {

class MsChooser : public MsModalDialog {
public:
    MsChooser(MsMainWindow *owner, const String &name) : MsModalDialog(owner, name) {}

    void *castTo(const std::type_info &type) override;

protected:
    void runModal() override;

    virtual DialogDriver::Kind kind() const = 0;
    // The window, filled with the value.
    virtual std::unique_ptr<QDialog> makeWindow(QWidget *parent) = 0;
    // The box of the window's buttons, where Help goes.
    virtual QDialogButtonBox *buttonBox(QDialog &window) const;
    // Takes the accepted window's answer as the value.
    virtual void takeAnswer(QDialog &window) = 0;
    // Shows a test driver's answer, given in the value's text form; false when it is bad.
    virtual bool showAnswer(QDialog &window, const String &answer) = 0;
    // The value's text, for the batch run's line.
    virtual String describeValue() const = 0;
};

}  // namespace pim
