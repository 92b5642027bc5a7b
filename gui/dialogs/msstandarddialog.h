#pragma once

// A dialog of an owner main window with the standard buttons OK, Cancel and Help (Yes and No
// for questions), each an event hook that the scripting layer fires as a Tcl event.

#include "gui/dialogs/mspopupdialog.h"

namespace pim {

class MsMainWindow;

class MsStandardDialog : public MsPopupDialog {
public:
    // The dialog results.
    enum Result { OK = 1, CANCEL = 2, YES = 6, NO = 7, HELP = 9 };

    MsStandardDialog(MsMainWindow *owner, const String &name) : MsPopupDialog(name), owner_(owner) {}

    void *castTo(const std::type_info &type) override;

    virtual void okPressed() {}
    virtual void helpPressed() {}
    virtual void delHelpButton() { hasHelp_ = false; }
    virtual void cancelPressed() {}
    virtual void yesPressed() {}
    virtual void noPressed() {}

    void delCancelButton() { hasCancel_ = false; }
    // Calls the hook of a dialog result; others call none.
    void buttonPressed(int result);

    MsMainWindow *owner() const { return owner_; }
    bool hasHelp() const { return hasHelp_; }
    bool hasCancel() const { return hasCancel_; }

private:
    MsMainWindow *owner_;
    bool hasHelp_ = true;
    bool hasCancel_ = true;
};

}  // namespace pim
