#pragma once

// A standard dialog assembled from dialog elements: one work element above the button row
// "dialogButtonRow" with OK, Cancel and Help. Enter presses the row's default button (once),
// Escape and closing cancel while Cancel is wanted, F1 asks for help. popUp returns at once;
// the buttons' events come from the message loop. A modal one disables the window it was
// shown over and the owner's modeless dialogs itself while it is shown, and gives the focus
// back when hidden. Busy is a counted wait cursor with the mouse held.

#include "gui/dialogs/msstandarddialog.h"
#include "gui/kernel/busycount.h"
// After the toolkit headers: Qt's keyword macros clash with names in the foundation's lists.
#include "gui/dialogs/dialogdriver.h"
#include "gui/kernel/windowgeometry.h"

#include <QDialog>
#include <QPointer>

namespace pim {

class MsDialCancelButton;
class MsDialHelpButton;
class MsDialOkButton;
class MsDlgElement;
class MsDlgRow;
class MsMainWindow;
class MsPushButton;

class MsTemplateDialog : public QDialog, public MsStandardDialog {
public:
    // Pixels between the frame and the work column of the ready-made dialogs.
    static constexpr int workMargin = 8;

    MsTemplateDialog(MsMainWindow *owner, const String &name);
    ~MsTemplateDialog() override;

    void *castTo(const std::type_info &type) override;

    // The toolkit's names win over the widget's of the same name.
    using MsGuiElement::font;
    using MsGuiElement::setFont;
    using MsGuiParent::children;
    using MsPopupDialog::isModal;
    using MsPopupDialog::setModal;
    QWidget *window() const { return MsGuiParent::window(); }

    void popUp() override;
    void popDown() override;
    void setTitle(const String &title) override;
    void layoutChildren() override;

    // The first child after the button row; subclasses answer the element they built.
    virtual MsDlgElement *workElement() const;
    void delOkButton() { okPresent_ = false; }

    bool okSensitive() const;
    void setOkSensitive(bool sensitive);
    // As setOkSensitive; OK sensitive again is the default button again unless another one is.
    void enableOk(bool sensitive);
    bool okDefault() const;
    void setOkDefault(bool isDefault);
    bool cancelDefault() const;
    void setCancelDefault(bool isDefault);
    bool isBusy() const { return busy_.isBusy(); }
    void setBusy(bool busy);
    bool autoPopDown() const { return autoPopDown_; }
    void setAutoPopDown(bool autoPopDown) { autoPopDown_ = autoPopDown; }

    MsDlgRow *buttonRow() const { return buttonRow_; }
    MsDialOkButton *okButton() const { return okButton_; }
    MsDialCancelButton *cancelButton() const { return cancelButton_; }
    MsDialHelpButton *helpButton() const { return helpButton_; }
    // The buttons tell the dialog when they go.
    void forgetButton(const void *button);

    // The first button of the row that has the default style; null when none has.
    MsPushButton *defaultButton() const;
    // Presses the default button; false when there is none.
    bool pressDefaultButton();
    // Hides the window and calls cancelPressed, when Cancel is wanted.
    void cancelByKey();
    // A double click on a choice of the work element: a modal dialog is hidden, then okPressed.
    void okByDoubleClick();

    // The window of the modal template dialog shown most recently; null when none.
    static QWidget *currentModalWindow();
    static void setCurrentModalWindow(QWidget *window);

    // The window's frame and place from the client size: 100 pixels right of and below the
    // parent's frame, pushed left and up to fit the screen's area, never past its top left.
    static WindowRect frameRect(int clientWidth, int clientHeight, const WindowRect &parent, const WindowRect &screen,
                                const FrameMetrics &metrics);

protected:
    void setUpWindow() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeButtons();
    void sizeAndPlace();
    void focusFirstTabStop();
    void chooseWindowToEnable();
    MsMainWindow *liveOwner() const;

    bool autoPopDown_ = true;
    bool okPresent_ = true;
    QPointer<QWidget> windowToEnable_;
    bool pendingCancelDefault_ = false;
    BusyCount busy_;
    MsDlgRow *buttonRow_;
    MsDialOkButton *okButton_ = nullptr;
    MsDialCancelButton *cancelButton_ = nullptr;
    MsDialHelpButton *helpButton_ = nullptr;
    QPointer<QWidget> ownerWindow_;
    bool addedAsModeless_ = false;
    DialogSession session_{DialogDriver::TEMPLATE_DIALOG, String()};
};

}  // namespace pim
