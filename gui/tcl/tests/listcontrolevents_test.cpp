// The list and text controls on an offscreen window, through their Tcl classes: the user's
// actions fire their events once each and the program's settings none; scrolling, the
// clipboard's contents, the dropped list's rows, read-only texts and Tab.

#include "gui/controls/mscombobox.h"
#include "gui/controls/msdropdwncombobox.h"
#include "gui/controls/msmultilinetext.h"
#include "gui/controls/msoptionmenu.h"
#include "gui/controls/msoptmenulist.h"
#include "gui/controls/mstextlist.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

// The tests share one window, .lc, built once for the suite, so texts, selections and policies set
// by one test are still there in the next. A test that changes something a later one relies on
// puts it back, and leftover events are dropped before they can be counted elsewhere.
class ListControlEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The controls are filled before their event scripts are hooked up, so the filling records
        // nothing. Most of the scripts append a name together with the value read back during the
        // event, which lets a test check the order of events and also what the control reported at
        // that moment.
        evalScript(R"(
            MainWindow new .lc
            DlgRow new .lc.r
            DlgColumn new .lc.r.left
            DlgColumn new .lc.r.right
            ComboBox new .lc.r.left.combo
            DropDwnComboBox new .lc.r.left.dropcombo
            DropDwnList new .lc.r.left.drop
            OptionMenu new .lc.r.left.option
            TextList new .lc.r.right.list
            MultiLineText new .lc.r.right.text
            .lc.r.left.combo entrySet {Paris Rome Oslo}
            .lc.r.left.dropcombo entrySet {apple banana cherry}
            .lc.r.left.drop entrySet {north south east west}
            .lc.r.left.option entrySet {small medium large}
            set entries {}
            for {set i 0} {$i < 30} {incr i} { lappend entries "entry $i" }
            .lc.r.right.list entrySet $entries
            .lc.r.right.text text "first line\nsecond line"
            set events {}
            .lc.r.left.combo textModified {lappend events "combo [.lc.r.left.combo text]"}
            .lc.r.left.dropcombo textModified {lappend events "dropcombo [.lc.r.left.dropcombo text]"}
            .lc.r.left.drop selectionChanged {lappend events "drop [.lc.r.left.drop selected]"}
            .lc.r.left.option selectionChanged {lappend events "option [.lc.r.left.option selected]"}
            .lc.r.right.list selectionChanged {lappend events "list [.lc.r.right.list selectedSet]"}
            .lc.r.right.list activated {lappend events "activated [.lc.r.right.list selectedSet]"}
            .lc.r.right.text textModified {lappend events textModified}
            .lc.r.right.text selectionChanged {lappend events "caret [.lc.r.right.text cursorIndex]"}
        )");
        // The window must be shown and laid out before the tests run, as they click at row
        // positions and count visible rows.
        showMainWindow(".lc", 480, 360);
    }

    static std::string events() { return takeEvents(); }
};

TEST_F(ListControlEvents, ComboBoxesFireTextModifiedForChoicesAndEdits)
{
    // These settings also prepare the keys below: "ban" selects banana and "so" selects south,
    // each completed from its first letters, and none of the three may fire an event.
    evalScript(".lc.r.left.combo text Rome; .lc.r.left.dropcombo text ban; .lc.r.left.drop selected so");
    EXPECT_EQ(events(), "");

    auto *combo = part<MsComboBox>(".lc.r.left.combo");
    QListWidget *list = combo->list();
    // Mouse events of an item view go to its viewport, whose coordinates visualItemRect uses. Row
    // 2 is Oslo.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::keyClicks(combo->editField(), "x");
    EXPECT_EQ(events(), "{combo Oslo} {combo Oslox}");

    // Typing wins over the entry still selected; a choice reads the entry during its event.
    auto *dropCombo = part<MsDropDwnComboBox>(".lc.r.left.dropcombo");
    dropCombo->lineEdit()->setFocus();
    // Puts the cursor at the end without selecting, so that the typed "s" extends banana instead
    // of replacing it.
    dropCombo->lineEdit()->end(false);
    QTest::keyClicks(dropCombo->lineEdit(), "s");
    EXPECT_EQ(evalScript(".lc.r.left.dropcombo text"), "bananas");
    // The selected entry is still banana although the text says bananas, so Down goes on to
    // cherry.
    QTest::keyClick(dropCombo, Qt::Key_Down);
    EXPECT_EQ(events(), "{dropcombo bananas} {dropcombo cherry}");

    auto *drop = part<MsDropDwnList>(".lc.r.left.drop");
    // From south, set at the start of the test, Down reaches east.
    QTest::keyClick(drop, Qt::Key_Down);
    EXPECT_EQ(events(), "{drop east}");
}

TEST_F(ListControlEvents, OptionMenuShowsEveryEntryAndFollowsItsSensitivity)
{
    auto *option = part<MsOptionMenu>(".lc.r.left.option");
    MsOptMenuList *list = option->list();
    EXPECT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->maxVisibleItems(), 3);
    // Even with no entries the list is expected to keep its three rows.
    evalScript(".lc.r.left.option entrySet {}");
    EXPECT_EQ(list->rowCount(), 3);
    // With the entries back the selection starts at small, so one Down gives medium; the single
    // event below also shows that neither entrySet fired.
    evalScript(".lc.r.left.option entrySet {small medium large}");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(events(), "{option medium}");
    // The inner list is what takes the keys, so the option menu's sensitivity has to reach it.
    evalScript(".lc.r.left.option sensitive 0");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(evalScript(".lc.r.left.option sensitive"), "0");
    // The Tab test needs this list enabled, since a disabled widget takes no focus.
    evalScript(".lc.r.left.option sensitive 1");
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(ListControlEvents, TextListEventsScrollingAndClipboard)
{
    auto *list = part<MsTextList>(".lc.r.right.list");
    // Selecting row 1 first makes the click on row 0 a real change of selection.
    evalScript(".lc.r.right.list selectedIndexSet 1");
    EXPECT_EQ(events(), "");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // Row 0 is already selected by now, so the double click adds an activation but no second
    // selection event.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(events(), "{list {entry 0}} {activated {entry 0}}");

    ASSERT_EQ(list->rowCount(), 8);
    // The expected top rows below depend on where scrolling starts.
    list->setTopIndex(0);
    evalScript(".lc.r.right.list makeIndexVisible 9");
    EXPECT_EQ(list->topIndex(), 0);
    evalScript(".lc.r.right.list makeIndexVisible 12");
    EXPECT_EQ(list->topIndex(), 3);
    // Row 1 lies above the current top row 3, so it becomes the top row itself.
    evalScript(".lc.r.right.list makeIndexVisible 1");
    EXPECT_EQ(list->topIndex(), 1);
    evalScript(".lc.r.right.list setTop {entry 10}");
    EXPECT_EQ(list->topIndex(), 10);

    QClipboard *clipboard = QGuiApplication::clipboard();
    // The indexes are given out of order on purpose: the clipboard gets the entries in row order,
    // 2, 4, 7, with a line break between them and none at the end.
    evalScript(".lc.r.right.list selectionPolicy MULTIPLE; .lc.r.right.list selectedIndexSet {4 2 7}");
    EXPECT_EQ(evalScript(".lc.r.right.list setClipboardValue"), "0");
    EXPECT_EQ(clipboard->text().toStdString(), "entry 2\r\nentry 4\r\nentry 7");
    // With nothing selected the call returns -1 and leaves the earlier clipboard text in place.
    evalScript(".lc.r.right.list selectedIndexSet {}");
    EXPECT_EQ(evalScript(".lc.r.right.list setClipboardValue"), "-1");
    EXPECT_EQ(clipboard->text().toStdString(), "entry 2\r\nentry 4\r\nentry 7");
    // Later tests use this list with single selection.
    evalScript(".lc.r.right.list selectionPolicy SINGLE");
    events();
}

TEST_F(ListControlEvents, PendingTopAndSelectionShowAfterSetUp)
{
    // This list joins a window already on screen, and its selection and top row are set before any
    // events are processed. It reuses the global entries made in the suite's set-up.
    evalScript(R"(
        TextList new .lc.r.right.late
        .lc.r.right.late entrySet $entries
        .lc.r.right.late selectedIndexSet 5
        .lc.r.right.late setTopIndex 10
    )");
    auto *late = part<MsTextList>(".lc.r.right.late");
    QApplication::processEvents();
    // Row 5 lies above the top row 10, so showing the selection must not scroll the list back to
    // it.
    EXPECT_EQ(late->topIndex(), 10);
    EXPECT_EQ(evalScript(".lc.r.right.late selectedIndexSet"), "5");
    evalScript(".lc.r.right.late delete");
}

TEST_F(ListControlEvents, MultiLineTextEditsCaretAndReadOnly)
{
    auto *text = part<MsMultiLineText>(".lc.r.right.text");
    // Caret and selection set by the program stay silent too. The caret at 1 leaves End something
    // to do.
    evalScript(".lc.r.right.text text {ab}; .lc.r.right.text cursorIndex 1; .lc.r.right.text setSelectedText 0 1");
    EXPECT_EQ(events(), "");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClicks(text, "c");
    // End moves the caret from 1 to 2; typing "c" moves it to 3, and that caret event comes before
    // textModified.
    EXPECT_EQ(events(), "{caret 2} {caret 3} textModified");

    evalScript(".lc.r.right.text sensitive 0");
    // An insensitive text stays enabled but read-only; its button-face background is what marks
    // it.
    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->palette().color(QPalette::Base), GuiMetrics::buttonFace());
    QTest::keyClicks(text, "d");
    EXPECT_EQ(evalScript(".lc.r.right.text text"), "abc");
    evalScript(".lc.r.right.text sensitive 1");
    EXPECT_NE(text->palette().color(QPalette::Base), GuiMetrics::buttonFace());
    events();

    // A line down at the bottom keeps the view where it is.
    std::string lines;
    // The doubled backslash leaves a backslash and an n for Tcl, which turns them into a line
    // break inside the quotes.
    for (int line = 0; line < 60; ++line) lines += "line " + std::to_string(line) + "\\n";
    evalScript((".lc.r.right.text text \"" + lines + "\"; .lc.r.right.text cursorIndex 100000").c_str());
    QScrollBar *bar = text->verticalScrollBar();
    // Set explicitly, so that the single step below has no room left.
    bar->setValue(bar->maximum());
    int bottom = bar->value();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), bottom);
}

TEST_F(ListControlEvents, TabAndShiftTabMoveOnInEveryList)
{
    auto *drop = part<MsDropDwnList>(".lc.r.left.drop");
    auto *option = part<MsOptionMenu>(".lc.r.left.option");
    auto *dropCombo = part<MsDropDwnComboBox>(".lc.r.left.dropcombo");
    auto *list = part<MsTextList>(".lc.r.right.list");
    drop->setFocus();
    QTest::keyClick(drop, Qt::Key_Tab);
    // Focus lands on the option menu's inner list, not on the option menu itself, so the next key
    // goes to that list.
    EXPECT_EQ(QApplication::focusWidget(), option->list());
    QTest::keyClick(option->list(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), drop);
    QTest::keyClick(drop, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dropCombo);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), part<MsMultiLineText>(".lc.r.right.text"));
}

TEST_F(ListControlEvents, Screenshot)
{
    // Fixed values give the picture known selections whatever the earlier tests left.
    evalScript(".lc.r.left.combo text Rome; .lc.r.left.drop selected north; .lc.r.right.list selectedIndexSet 2");
    QApplication::processEvents();
    QDir().mkpath("screenshots");
    // Only the saving is checked; the picture is not compared with another.
    EXPECT_TRUE(part<MsMainWindow>(".lc")->grab().save("screenshots/listcontrols.png"));
}

}  // namespace
}  // namespace pim
