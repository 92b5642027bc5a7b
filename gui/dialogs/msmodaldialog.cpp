/*
 * Runs the modal loop shared by message boxes and choosers. popUp counts its nesting in depth_ and
 * calls the subclass's runModal, which uses execute to run a QDialog. Deleting during that time
 * only sets deletePending_ and rejects the running box; the outermost popUp then destroys the
 * object.
 */
#include "gui/dialogs/msmodaldialog.h"

#include "gui/dialogs/mssplash.h"
#include "gui/dialogs/mstemplatedialog.h"
#include "gui/kernel/messagebox.h"
#include "gui/kernel/msmainwindow.h"
#include "tclobj/objects/garbagecollector.h"

#include <QApplication>
#include <QDialog>

#include <tcl.h>

#include <cstdio>

namespace pim {

MsModalDialog::MsModalDialog(MsMainWindow *owner, const String &name)
    : MsStandardDialog(owner, name), ownerWindow_(owner)
{}

void *MsModalDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsModalDialog, MsStandardDialog>(this, type);
}

MsMainWindow *MsModalDialog::liveOwner() const
{
    // The QPointer clears itself when the owner's window is destroyed, so owner() is used only
    // while that window lives.
    return ownerWindow_ ? owner() : nullptr;
}

QWidget *MsModalDialog::parentWindow() const
{
    if (QWidget *modal = MsTemplateDialog::currentModalWindow()) return modal;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible()) return active;
    return liveOwner();
}

bool MsModalDialog::canWait()
{
    return MessageBox::hasDisplay() || DialogDriver::current();
}

void MsModalDialog::reportUnattended(const String &caption, const String &text)
{
    std::fprintf(stderr, "%s: %s\n", caption.text(), text.text());
    std::fflush(stderr);
}

void MsModalDialog::popUp()
{
    MsSplash::closeCurrent();
    ++depth_;
    runModal();
    // A hook may call popUp again, so only the outermost call deletes. Nothing may touch the
    // object after this line.
    if (--depth_ == 0 && deletePending_) delete this;
}

bool MsModalDialog::deleteWhenDone()
{
    if (depth_ == 0) return false;
    // Set before reject(), because a message box closes on reject only when isDeleted() is already
    // true.
    deletePending_ = true;
    if (running_) running_->reject();
    return true;
}

int MsModalDialog::execute(QDialog &dialog, DialogSession &session)
{
    session.setWidget(&dialog);
    session.announce();
    running_ = &dialog;
    // The dialog went over the latest modal template dialog, which is not the latest while the
    // dialog is shown.
    QWidget *savedModal = MsTemplateDialog::currentModalWindow();
    // While this is null, a box popped up from inside the loop takes the active window as its
    // parent.
    MsTemplateDialog::setCurrentModalWindow(nullptr);
    // Tcl's timers and file events go on inside the loop; the collector waits for its end.
    int serviceMode = Tcl_SetServiceMode(TCL_SERVICE_ALL);
    GarbageCollector::instance().disable();
    int result = dialog.exec();
    GarbageCollector::instance().enable();
    // The saved mode is put back, not a fixed one, so nested loops unwind correctly.
    Tcl_SetServiceMode(serviceMode);
    MsTemplateDialog::setCurrentModalWindow(savedModal);
    running_ = nullptr;
    session.end();
    return deletePending_ ? -1 : result;
}

}  // namespace pim
