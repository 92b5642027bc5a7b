#pragma once

// A standard dialog whose popUp runs a modal loop (QDialog::exec) and reports the result
// through the standard hooks before it returns: message boxes and choosers. The owner is held
// weakly. Deleting the dialog while its popUp runs closes its box, fires nothing more and
// destroys the dialog when popUp returns. Without a display and without a test driver the
// dialog never waits: it writes its caption and text to standard error and takes the answer
// Escape would give.

#include "gui/dialogs/msstandarddialog.h"
// After the toolkit headers: Qt's keyword macros clash with names in the foundation's lists.
#include "gui/dialogs/dialogdriver.h"

#include <QPointer>

class QDialog;

namespace pim {

class MsMainWindow;

class MsModalDialog : public MsStandardDialog {
public:
    MsModalDialog(MsMainWindow *owner, const String &name);

    void *castTo(const std::type_info &type) override;

    void popUp() final;
    void popDown() override {}

    // While popUp runs: closes the box and returns true; the dialog is deleted when popUp
    // returns. Otherwise false: the caller deletes it.
    bool deleteWhenDone();
    bool isDeleted() const { return deletePending_; }

    // The owner, or null once it is gone.
    MsMainWindow *liveOwner() const;
    // The window a box goes over: the latest modal template dialog, else the active window,
    // else the owner.
    QWidget *parentWindow() const;

    // Whether a box would wait for a user or a driver.
    static bool canWait();

protected:
    // Shows the dialog and dispatches its result.
    virtual void runModal() = 0;
    // Runs the loop of the dialog made over parentWindow(), telling the driver once it runs;
    // the latest modal template dialog is not the latest meanwhile. The dialog's result, or
    // -1 when the dialog was deleted meanwhile (nothing may fire then).
    int execute(QDialog &dialog, DialogSession &session);
    // The batch run's line on standard error.
    static void reportUnattended(const String &caption, const String &text);

private:
    QPointer<QWidget> ownerWindow_;
    QPointer<QDialog> running_;
    int depth_ = 0;
    bool deletePending_ = false;
};

}  // namespace pim
