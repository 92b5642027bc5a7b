/*
 * Drives a template dialog through real pop-ups, key clicks and flag changes, and checks the state
 * it is left in. The dialog tests build their dialogs over a fresh main window on the shared test
 * application, and a recording subclass turns button presses into a string that can be compared.
 * The frame test needs no window, since it calls a static function on plain rectangles. The modal
 * tests stack dialogs and follow which windows are disabled and which one is the current modal
 * window, so their order of popUp and popDown matters.
 */
#include "gui/dialogs/mstemplatedialog.h"

#include "gui/dialogs/msdialbutton.h"
#include "gui/kernel/guimetrics.h"
#include "gui/layout/msdlgrow.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tests/shownmainwindow.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

// Each press adds a word and a space, so one string shows which buttons were pressed, in which
// order and how often. A second press of OK would read "ok ok ".
class RecordingTemplateDialog : public MsTemplateDialog {
public:
    using MsTemplateDialog::MsTemplateDialog;
    void okPressed() override { pressed += "ok "; }
    void cancelPressed() override { pressed += "cancel "; }
    void helpPressed() override { pressed += "help "; }
    std::string pressed;
};

TEST(MsTemplateDialog, DefaultButtonRuleBeforeAndAfterTheFirstPopUp)
{
    struct Case {
        bool okSensitive, cancelDefaultBefore, okDefault, cancelDefault;
    };
    // popUp makes a sensitive OK the default, which takes it from a stored Cancel default; with
    // OK insensitive the focus goes to Cancel, and the default with it.
    const Case cases[] = {
        {true, false, true, false},
        {true, true, true, false},
        {false, true, false, true},
        {false, false, false, true},
    };
    Shown shown;
    // A new dialog for each row keeps the default stored by one case out of the next. Both flags
    // are set before popUp, because the rule under test is applied when the dialog comes up.
    for (const Case &c : cases) {
        RecordingTemplateDialog dialog(&shown.main, "d");
        dialog.setOkSensitive(c.okSensitive);
        dialog.setCancelDefault(c.cancelDefaultBefore);
        dialog.popUp();
        EXPECT_EQ(dialog.okDefault(), c.okDefault) << c.okSensitive << c.cancelDefaultBefore;
        EXPECT_EQ(dialog.cancelDefault(), c.cancelDefault) << c.okSensitive << c.cancelDefaultBefore;
        EXPECT_FALSE(dialog.helpButton()->isDefault());
    }
}

TEST(MsTemplateDialog, EnterPressesTheDefaultOnceEscapeCancelsOnlyWithCancel)
{
    Shown shown;
    RecordingTemplateDialog dialog(&shown.main, "d");
    auto *field = new QLineEdit(&dialog);
    (void)field;
    dialog.popUp();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.pressed, "ok ");
    EXPECT_TRUE(dialog.isHidden());
    // The Return above hid the dialog, so it has to come up again before more keys are sent.
    dialog.popUp();
    dialog.delCancelButton();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // With the Cancel button gone, neither Escape nor close() has a button to press: the record
    // stays at "ok " and the dialog stays visible.
    dialog.close();
    EXPECT_EQ(dialog.pressed, "ok ");
    EXPECT_TRUE(dialog.isVisible());
    dialog.setOkSensitive(false);
    // Return must not press an insensitive OK, while F1 still reaches Help, so the record grows by
    // "help " alone.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(dialog.pressed, "ok help ");
}

TEST(MsTemplateDialog, WithoutWorkElementTheRowFillsTheClientAtItsNaturalSize)
{
    Shown shown;
    RecordingTemplateDialog dialog(&shown.main, "d");
    dialog.delOkButton();
    dialog.popUp();
    EXPECT_EQ(dialog.workElement(), nullptr);
    EXPECT_EQ(dialog.okButton(), nullptr);
    EXPECT_FALSE(dialog.okSensitive());
    EXPECT_FALSE(dialog.okDefault());
    // Cancel and Help are left after OK is deleted. With no work element above them, their row
    // alone decides the dialog's size.
    EXPECT_EQ(dialog.buttonRow()->children().count(), 2);
    EXPECT_EQ(dialog.size(), QSize(dialog.buttonRow()->naturalWidth(), dialog.buttonRow()->naturalHeight()));
    EXPECT_EQ(dialog.buttonRow()->geometry(), dialog.rect());
}

TEST(MsTemplateDialog, FrameIsPushedInsideTheScreenButNeverPastItsTopLeft)
{
    FrameMetrics metrics{1, 4, 19, 19};
    WindowRect screen{0, 0, 800, 600};
    // Width 200 + 2*4 + 1, height 100 + 19 + 2*4 + 2*1.
    EXPECT_EQ(MsTemplateDialog::frameRect(200, 100, {10, 20, 300, 300}, screen, metrics),
              (WindowRect{110, 120, 209, 129}));
    // Placed like the case above, 100 right of and below the given corner, the frame would start
    // at 800, 650 and leave the screen. It is pushed back to 800 - 209 = 591 and 600 - 129 = 471.
    EXPECT_EQ(MsTemplateDialog::frameRect(200, 100, {700, 550, 50, 50}, screen, metrics),
              (WindowRect{591, 471, 209, 129}));
    // A frame of 909 by 729 is larger than the screen, and pushing it back would give 800 - 909 =
    // -109. The corner stops at 0, 0, so the top left remains visible.
    EXPECT_EQ(MsTemplateDialog::frameRect(900, 700, {0, 0, 50, 50}, screen, metrics), (WindowRect{0, 0, 909, 729}));
}

TEST(MsTemplateDialog, BusyIsCountedAndNeverBelowZero)
{
    Shown shown;
    RecordingTemplateDialog dialog(&shown.main, "d");
    // This surplus call must leave the count at 0. If it went to -1, the two calls with true and
    // one with false below would end at 0 and isBusy would be false too early.
    dialog.setBusy(false);
    EXPECT_FALSE(dialog.isBusy());
    dialog.setBusy(true);
    dialog.setBusy(true);
    dialog.setBusy(false);
    EXPECT_TRUE(dialog.isBusy());
    EXPECT_EQ(dialog.cursor().shape(), Qt::WaitCursor);
    dialog.setBusy(false);
    EXPECT_FALSE(dialog.isBusy());
    EXPECT_NE(dialog.cursor().shape(), Qt::WaitCursor);
}

TEST(MsTemplateDialog, ModalOverModalDisablesAndGivesTheFocusBack)
{
    Shown shown;
    RecordingTemplateDialog first(&shown.main, "first"), second(&shown.main, "second");
    RecordingTemplateDialog modeless(&shown.main, "modeless");
    modeless.popUp();
    first.setModal(true);
    second.setModal(true);
    first.popUp();
    EXPECT_FALSE(shown.main.isEnabled());
    EXPECT_FALSE(modeless.isEnabled());
    EXPECT_EQ(MsTemplateDialog::currentModalWindow(), &first);
    second.popUp();
    EXPECT_FALSE(first.isEnabled());
    EXPECT_EQ(MsTemplateDialog::currentModalWindow(), &second);
    second.popDown();
    // Closing the second dialog gives back only the first. The main window and the modeless dialog
    // were disabled on behalf of the first and wait until that one goes down.
    EXPECT_TRUE(first.isEnabled());
    EXPECT_FALSE(shown.main.isEnabled());
    EXPECT_FALSE(modeless.isEnabled());
    EXPECT_EQ(MsTemplateDialog::currentModalWindow(), &first);
    first.popDown();
    EXPECT_TRUE(shown.main.isEnabled());
    EXPECT_TRUE(modeless.isEnabled());
    EXPECT_EQ(MsTemplateDialog::currentModalWindow(), nullptr);
}

TEST(MsTemplateDialog, ADeletedWindowToEnableIsNeverTouched)
{
    Shown shown;
    // Made on the heap so that it can be deleted while the second dialog, popped up over it, still
    // has it to enable again.
    auto *first = new RecordingTemplateDialog(&shown.main, "first");
    RecordingTemplateDialog second(&shown.main, "second");
    first->setModal(true);
    second.setModal(true);
    first->popUp();
    second.popUp();
    delete first;
    // The window to go back to no longer exists, so no modal window is left and the main window
    // has to be usable again.
    second.popDown();
    EXPECT_EQ(MsTemplateDialog::currentModalWindow(), nullptr);
    EXPECT_TRUE(shown.main.isEnabled());
}

}  // namespace
}  // namespace pim
