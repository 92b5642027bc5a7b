/*
 * Builds a dialog window from a button row and one work element, sizes it from the natural sizes
 * of both, and runs its default button, keys and modality. Modality is done by hand: popUp chooses
 * the window to disable, showEvent disables it and hideEvent enables it again, so the choice has
 * to be made before the window is shown. currentModal is shared by these dialogs and lets a nested
 * one find the window beneath it. The button pointers can be null, before set-up or after a button
 * has gone, so they are tested before use.
 */
#include "gui/dialogs/mstemplatedialog.h"

#include "gui/dialogs/msdialbutton.h"
#include "gui/dialogs/mssplash.h"
#include "gui/kernel/guimetrics.h"
#include "gui/layout/msdlgrow.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/kernel/qtstring.h"
#include "gui/kernel/tabsearch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace pim {

namespace {

// Turns null by itself when the window is destroyed, so no dangling pointer is left here.
QPointer<QWidget> currentModal;

WindowRect rectOf(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

MsTemplateDialog::MsTemplateDialog(MsMainWindow *owner, const String &name)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      MsStandardDialog(owner, name), ownerWindow_(owner)
{
    // No Qt parent: disabling the window the dialog was shown over must not disable the
    // dialog; the owner is its transient parent instead.
    setWindow(this);
    setSizeGripEnabled(false);
    buttonRow_ = new MsDlgRow(this, "dialogButtonRow");
    buttonRow_->setSizeEqual(true);
    buttonRow_->setSpaceType(SPACE_EVEN);
    buttonRow_->setVerStretchFactor(0);
    buttonRow_->setVerShrinkFactor(0);
    okButton_ = new MsDialOkButton(buttonRow_, this);
}

MsTemplateDialog::~MsTemplateDialog()
{
    // Hidden while the whole dialog still exists, so that a modal one gives its window back.
    if (isVisible()) hide();
    // Cuts the link from the buttons that are left, so that one destroyed after this point has no
    // dialog to report to.
    for (MsDialButton *button : {static_cast<MsDialButton *>(okButton_), static_cast<MsDialButton *>(cancelButton_),
                                 static_cast<MsDialButton *>(helpButton_)})
        if (button) button->forgetDialog();
    okButton_ = nullptr;
    cancelButton_ = nullptr;
    helpButton_ = nullptr;
    // The owner may have been destroyed before the dialog; then there is no list to leave.
    if (addedAsModeless_)
        if (MsMainWindow *owner = liveOwner()) owner->removeModeless(this);
    if (busy_.isBusy()) releaseMouse();
    if (currentModal == this) currentModal = nullptr;
}

void *MsTemplateDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsTemplateDialog, MsStandardDialog>(this, type);
}

QWidget *MsTemplateDialog::currentModalWindow()
{
    return currentModal.data();
}

void MsTemplateDialog::setCurrentModalWindow(QWidget *window)
{
    currentModal = window;
}

// The plain pointer of the base class is handed out only while the QPointer beside it still sees
// the window; a destroyed owner gives null.
MsMainWindow *MsTemplateDialog::liveOwner() const
{
    return ownerWindow_ ? owner() : nullptr;
}

// The address is compared and not followed, so a button can pass itself while it is being
// destroyed. It must be the address of the button's own type, since a base part of it may lie
// elsewhere.
void MsTemplateDialog::forgetButton(const void *button)
{
    if (button == okButton_) okButton_ = nullptr;
    if (button == cancelButton_) cancelButton_ = nullptr;
    if (button == helpButton_) helpButton_ = nullptr;
}

MsDlgElement *MsTemplateDialog::workElement() const
{
    for (MsDlgElement *child : children())
        if (child != buttonRow_) return child;
    return nullptr;
}

void MsTemplateDialog::setTitle(const String &title)
{
    MsStandardDialog::setTitle(title);
    setWindowTitle(toQString(title));
}

bool MsTemplateDialog::okSensitive() const
{
    return okButton_ && okButton_->isSensitive();
}

void MsTemplateDialog::setOkSensitive(bool sensitive)
{
    if (okButton_) okButton_->setSensitive(sensitive);
}

void MsTemplateDialog::enableOk(bool sensitive)
{
    if (!okButton_) return;
    // Read before the change: only the step from insensitive to sensitive may bring the default
    // back. If Cancel became the default meanwhile, it keeps it.
    bool regained = sensitive && !okButton_->isSensitive();
    setOkSensitive(sensitive);
    if (regained && !defaultButton()) setOkDefault(true);
}

bool MsTemplateDialog::okDefault() const
{
    return okButton_ && okButton_->isDefault();
}

void MsTemplateDialog::setOkDefault(bool isDefault)
{
    if (okButton_) okButton_->setDefault(isDefault);
    // Ends the mutual calls: setOkDefault(true) calls setCancelDefault(false), which returns at
    // its own test and does not call back.
    if (!isDefault) return;
    setCancelDefault(false);
    if (helpButton_) helpButton_->setDefault(false);
}

bool MsTemplateDialog::cancelDefault() const
{
    return cancelButton_ ? cancelButton_->isDefault() : pendingCancelDefault_;
}

// Until makeButtons creates Cancel, the wish is kept in pendingCancelDefault_, which cancelDefault
// also answers from.
void MsTemplateDialog::setCancelDefault(bool isDefault)
{
    if (cancelButton_)
        cancelButton_->setDefault(isDefault);
    else
        pendingCancelDefault_ = isDefault;
    if (!isDefault) return;
    setOkDefault(false);
    if (helpButton_) helpButton_->setDefault(false);
}

void MsTemplateDialog::setBusy(bool busy)
{
    if (busy) {
        if (!busy_.raise()) return;
        setCursor(Qt::WaitCursor);
        // A hidden window takes no mouse here; showEvent grabs it if the dialog is still busy when
        // it appears, and hideEvent releases it.
        if (isVisible()) grabMouse();
    } else if (busy_.lower()) {
        unsetCursor();
        releaseMouse();
    }
}

void MsTemplateDialog::popUp()
{
    MsSplash::closeCurrent();
    // The first popUp gets its focus from setUpWindow, when the buttons exist; later ones start at
    // the first stop again.
    if (isSetUp()) focusFirstTabStop();
    // A sensitive OK takes the default from Cancel and Help at every popUp; before set-up this
    // also clears a pending default of Cancel.
    if (okSensitive()) setOkDefault(true);
    // Must come before show, because showEvent disables the chosen window, and before
    // activateWindow, while the active window is still the one beneath.
    chooseWindowToEnable();
    if (!isSetUp()) setUp();
    if (MsMainWindow *owner = liveOwner()) {
        // Asking for the id forces the native window into being; without one windowHandle is null
        // and there is nothing to give the transient parent to.
        winId();
        if (QWindow *handle = windowHandle()) handle->setTransientParent(owner->windowHandle());
    }
    show();
    raise();
    activateWindow();
    session_.setWidget(this);
    session_.announce();
}

void MsTemplateDialog::popDown()
{
    if (isSetUp()) hide();
}

// Tries the enabled owner, then the current modal window, then the active window. With dialog B
// popped up over modal dialog A, the owner is already disabled, so B chooses A. If none fits, the
// member stays as it is, which is null after a modal dialog was hidden.
void MsTemplateDialog::chooseWindowToEnable()
{
    MsMainWindow *owner = liveOwner();
    if (owner && owner->isEnabled()) {
        windowToEnable_ = owner;
        return;
    }
    if (currentModal) {
        windowToEnable_ = currentModal;
        return;
    }
    QWidget *active = QApplication::activeWindow();
    if (active && active != this) windowToEnable_ = active;
}

void MsTemplateDialog::makeButtons()
{
    if (!okPresent_ && okButton_) {
        // A copy, because the button clears okButton_ through forgetButton when it goes.
        MsDialOkButton *ok = okButton_;
        buttonRow_->removeChild(ok);
        delete ok;
    }
    // The wishes are read once, here: delCancelButton or delHelpButton called after set-up removes
    // no button, though Escape and F1 still follow it.
    if (hasCancel()) {
        cancelButton_ = new MsDialCancelButton(buttonRow_, this);
        setCancelDefault(pendingCancelDefault_);
    }
    if (hasHelp()) helpButton_ = new MsDialHelpButton(buttonRow_, this);
}

void MsTemplateDialog::setUpWindow()
{
    // The buttons come first, since the set-up of the children, the row's natural size and the
    // first focus all depend on them.
    makeButtons();
    QPalette background = palette();
    background.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(background);
    setAutoFillBackground(true);
    setUpChildren();
    sizeAndPlace();
    focusFirstTabStop();
    MsMainWindow *owner = liveOwner();
    // Modality is read here for the registration: a modeless dialog joins its owner's list, and
    // the flag tells the destructor to take it out again.
    if (!isModal() && owner) {
        owner->addModeless(this);
        addedAsModeless_ = true;
    }
}

// With frame 4, border 1 and caption 20, a client of 300 by 200 gets a frame of 309 by 230. For a
// parent at 800, 50 on a screen of 1024 by 768, x starts at 900, would end at 1209 and is pulled
// back to 715; y stays 150.
WindowRect MsTemplateDialog::frameRect(int clientWidth, int clientHeight, const WindowRect &parent,
                                       const WindowRect &screen, const FrameMetrics &metrics)
{
    WindowRect frame;
    frame.width = clientWidth + 2 * metrics.frame + metrics.border;
    frame.height = clientHeight + metrics.caption + 2 * metrics.frame + 2 * metrics.border;
    frame.x = parent.x + 100;
    frame.y = parent.y + 100;
    if (frame.x + frame.width > screen.x + screen.width) frame.x = screen.x + screen.width - frame.width;
    if (frame.y + frame.height > screen.y + screen.height) frame.y = screen.y + screen.height - frame.height;
    // Comes last, so that a frame larger than the screen keeps its top left in view and runs over
    // at the right and bottom.
    frame.x = std::max(frame.x, screen.x);
    frame.y = std::max(frame.y, screen.y);
    return frame;
}

void MsTemplateDialog::sizeAndPlace()
{
    int rowWidth = buttonRow_->naturalWidth(), rowHeight = buttonRow_->naturalHeight();
    int width = 0, height = 0;
    if (MsDlgElement *work = workElement()) {
        width = work->naturalWidth() + 2 * work->horMargin();
        height = work->naturalHeight() + 2 * work->verMargin();
    }
    width = std::max(width, rowWidth);
    MsMainWindow *owner = liveOwner();
    // An owner not yet set up counts as a rectangle at 0, 0, so the dialog goes to 100, 100 if the
    // screen has room.
    WindowRect parent = owner && owner->isSetUp() ? rectOf(owner->frameGeometry()) : WindowRect{};
    QScreen *screen = owner && owner->screen() ? owner->screen() : QApplication::primaryScreen();
    // Without a screen a huge area takes its place, so that nothing is pushed back.
    WindowRect area = screen ? rectOf(screen->availableGeometry()) : WindowRect{0, 0, 1 << 20, 1 << 20};
    WindowRect frame = frameRect(width, height + rowHeight, parent, area, GuiMetrics::frameMetrics());
    resize(width, height + rowHeight);
    move(frame.x, frame.y);
    layoutChildren();
}

// The row keeps its natural height at the bottom and the work element gets the rest. In a window
// of 316 by 256 with margins of 8 and a row 40 high, the work is 300 by 200 at 8, 8 and the row
// starts at 216.
void MsTemplateDialog::layoutChildren()
{
    if (!isSetUp()) return;
    int width = QWidget::width(), height = QWidget::height();
    int rowHeight = buttonRow_->naturalHeight();
    MsDlgElement *work = workElement();
    if (!work) {
        buttonRow_->setGeometry(0, 0, width, height);
        return;
    }
    if (QWidget *widget = work->window())
        widget->setGeometry(work->horMargin(), work->verMargin(), width - 2 * work->horMargin(),
                            height - rowHeight - 2 * work->verMargin());
    buttonRow_->setGeometry(0, height - rowHeight, width, rowHeight);
}

void MsTemplateDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!isMinimized()) layoutChildren();
}

// The search starts from the row's last child, or from null when the row is empty. If it finds no
// stop with a window, the focus stays where it is.
void MsTemplateDialog::focusFirstTabStop()
{
    const VtList<MsDlgElement> &buttons = buttonRow_->children();
    MsDlgElement *last = buttons.isEmpty() ? nullptr : buttons[buttons.count() - 1];
    MsDlgElement *next = TabSearch::nextTabStop(buttonRow_, last, false);
    if (next && next->window()) next->window()->setFocus(Qt::TabFocusReason);
}

MsPushButton *MsTemplateDialog::defaultButton() const
{
    for (MsDlgElement *child : buttonRow_->children())
        if (auto *button = rttiCast<MsPushButton>(child); button && button->isDefault()) return button;
    return nullptr;
}

bool MsTemplateDialog::pressDefaultButton()
{
    MsPushButton *button = defaultButton();
    if (button) button->activated();
    // The pointer is only compared with null here, so an event that deleted the button does no
    // harm.
    return button != nullptr;
}

// Hides first, so that the modal state has ended and the window beneath is enabled when
// cancelPressed runs. Without Cancel, Escape and closing do nothing.
void MsTemplateDialog::cancelByKey()
{
    if (!hasCancel()) return;
    hide();
    cancelPressed();
}

void MsTemplateDialog::okByDoubleClick()
{
    if (isModal()) hide();
    okPressed();
}

void MsTemplateDialog::keyPressEvent(QKeyEvent *event)
{
    // The dialog's own keys; Qt's default-button and Escape handling never run.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!pressDefaultButton()) event->ignore();
            return;
        case Qt::Key_Escape: cancelByKey(); return;
        case Qt::Key_F1:
            if (hasHelp()) helpPressed();
            return;
        default: QWidget::keyPressEvent(event);
    }
}

// The event is refused in every case, so Qt does not close the window itself; hiding is left to
// cancelByKey.
void MsTemplateDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    cancelByKey();
}

void MsTemplateDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (busy_.isBusy()) grabMouse();
    if (!isModal()) return;
    if (windowToEnable_) windowToEnable_->setEnabled(false);
    if (MsMainWindow *owner = liveOwner()) owner->enableWindows(false);
    currentModal = this;
}

void MsTemplateDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (busy_.isBusy()) releaseMouse();
    session_.end();
    if (!isModal()) return;
    MsMainWindow *owner = liveOwner();
    QWidget *ownerWidget = owner;
    if (windowToEnable_) {
        // Enabled before it is activated, since a disabled window cannot take the focus.
        windowToEnable_->setEnabled(true);
        windowToEnable_->activateWindow();
        windowToEnable_->setFocus();
        // With A over the owner and B over A, hiding B makes A current again, and hiding A leaves
        // none.
        currentModal = windowToEnable_ == ownerWidget ? nullptr : windowToEnable_.data();
    } else if (currentModal == this) {
        currentModal = nullptr;
    }
    // The modeless dialogs come back only together with the owner; while another modal dialog lies
    // between, they stay disabled.
    if (owner && windowToEnable_ == ownerWidget) owner->enableWindows(true);
    windowToEnable_ = nullptr;
}

}  // namespace pim
