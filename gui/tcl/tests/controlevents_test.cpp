// The controls' events through their Tcl classes, on offscreen windows: user actions fire their
// event once each, in order; the program's own settings fire none.

#include "gui/containers/msnotebook.h"
#include "gui/containers/mssplitbar.h"
#include "gui/containers/mssplitter.h"
#include "gui/controls/mscheckbutton.h"
#include "gui/controls/msintfield.h"
#include "gui/controls/mslabel.h"
#include "gui/controls/msradiogroup.h"
#include "gui/controls/msslider.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

// One window serves the whole suite, so values, the current page and the focus carry over. That is
// why later tests select the page they need before acting.
class ControlEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Handlers are attached after the widgets are filled, and they read the control when the
        // event fires, so an entry such as "state 1" shows the value as the handler finds it. Page
        // four is made last and becomes the rightmost tab.
        evalScript(R"(
            MainWindow new .ev
            DlgColumn new .ev.c
            NoteBook new .ev.c.n
            NoteBkPage new .ev.c.n.one
            NoteBkPage new .ev.c.n.two
            NoteBkPage new .ev.c.n.three
            .ev.c.n.one label One; .ev.c.n.two label Two; .ev.c.n.three label Three
            DlgColumn new .ev.c.n.one.col
            CheckButton new .ev.c.n.one.col.check
            .ev.c.n.one.col.check label "&Check me"
            VerRadioGroup new .ev.c.n.one.col.radio
            .ev.c.n.one.col.radio entrySet {Red Green}
            HorSlider new .ev.c.n.one.col.slider
            .ev.c.n.one.col.slider setRange 0 10
            IntField new .ev.c.n.one.col.int
            NoteBkPage new .ev.c.n.four
            .ev.c.n.four label Four
            DlgColumn new .ev.c.n.four.col
            VerSplitter new .ev.c.n.four.col.split
            Label new .ev.c.n.four.col.split.left
            .ev.c.n.four.col.split.left text Left
            Label new .ev.c.n.four.col.split.right
            .ev.c.n.four.col.split.right text Right
            set events {}
            foreach page {one two three four} {
                .ev.c.n.$page raised "lappend events raised-$page"
                .ev.c.n.$page lowered "lappend events lowered-$page"
            }
            .ev.c.n pageChanged {lappend events pageChanged}
            .ev.c.n.one.col.check stateChanged {lappend events "state [.ev.c.n.one.col.check state]"}
            .ev.c.n.one.col.radio selectionChanged {lappend events "selected [.ev.c.n.one.col.radio selected]"}
            .ev.c.n.one.col.slider valueChanged {lappend events "value [.ev.c.n.one.col.slider value]"}
            .ev.c.n.one.col.int textModified {lappend events "text [.ev.c.n.one.col.int text]"}
        )");
        showMainWindow(".ev", 320, 260);
    }

    static std::string events() { return takeEvents(); }
};

TEST_F(ControlEvents, TabClickAndArrowsSwitchPagesInOrder)
{
    events();
    auto *noteBook = part<MsNoteBook>(".ev.c.n");
    QTabBar *tabs = noteBook->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    // The old page is lowered before the new one is raised, and pageChanged comes after both.
    EXPECT_EQ(events(), "lowered-one raised-two pageChanged");
    noteBook->stepPage(1);
    EXPECT_EQ(events(), "lowered-two raised-three pageChanged");
    // The first step goes from three to four; the second has no further page and must add nothing,
    // so one switch is recorded.
    noteBook->stepPage(1);
    noteBook->stepPage(1);
    EXPECT_EQ(events(), "lowered-three raised-four pageChanged");
    // Setting the page from a script does fire the page events, unlike the settings of the
    // controls tested below.
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    EXPECT_EQ(events(), "lowered-four raised-one pageChanged");
    // Page one is the first, so stepping back has nowhere to go.
    noteBook->stepPage(-1);
    EXPECT_EQ(events(), "");
}

TEST_F(ControlEvents, UserActionsFireOnceSettingsNever)
{
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    // Empties the list of page events that currentPage may have fired, before the settings are
    // judged.
    events();
    evalScript(".ev.c.n.one.col.check state 1; .ev.c.n.one.col.radio selected Red; .ev.c.n.one.col.int text 12");
    EXPECT_EQ(events(), "");

    auto *radio = part<MsRadioGroup>(".ev.c.n.one.col.radio");
    QRadioButton *green = radio->findChildren<QRadioButton *>().at(1);
    QTest::mouseClick(green, Qt::LeftButton);
    // Green is selected already, yet the second click is reported again.
    QTest::mouseClick(green, Qt::LeftButton);
    EXPECT_EQ(events(), "{selected Green} {selected Green}");

    auto *field = part<MsIntField>(".ev.c.n.one.col.int");
    field->setFocus();
    // Behind the "12" set above: typing 3 gives 123, x and the point are refused without an event,
    // and 4 gives 1234.
    field->setCursorIndex(2);
    QTest::keyClicks(field, "3x.4");
    EXPECT_EQ(events(), "{text 123} {text 1234}");
}

TEST_F(ControlEvents, CheckButtonClickAndEnter)
{
    // A known start, so that the click gives 1 and the two keys give 0 and 1.
    evalScript(".ev.c.n currentPage .ev.c.n.one; .ev.c.n.one.col.check state 0");
    events();
    auto *check = part<MsCheckButton>(".ev.c.n.one.col.check");
    // Far right of the caption, still inside the control the column made wide.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->width() - 4, check->height() / 2));
    EXPECT_EQ(events(), "{state 1}");
    QTest::keyClick(check, Qt::Key_Return);
    QTest::keyClick(check, Qt::Key_Enter);
    EXPECT_EQ(events(), "{state 0} {state 1}");
}

// The centre of the thumb of a horizontal slider at a position.
QPoint thumbAt(QSlider *slider, int position)
{
    // initFrom copies general widget state such as the rectangle; range and position are slider
    // fields and have to be set by hand.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = position;
    QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The thumb's left edge travels over the groove less the thumb's own width. With a groove of
    // 110, a thumb of 10 and the range 0 to 10, position 3 lies 3 * 100 / 10 = 30 into the groove,
    // and half a thumb more puts the centre at 35.
    int span = groove.width() - thumb.width();
    return {groove.x() + QStyle::sliderPositionFromValue(option.minimum, option.maximum, position, span) +
                thumb.width() / 2,
            thumb.center().y()};
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // A move has no button that caused it; a held one shows up in the held argument alone. For a
    // release the callers pass NoButton as held, since the button is up by then.
    Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(ControlEvents, SliderKeysAndThumbDrag)
{
    evalScript(".ev.c.n currentPage .ev.c.n.one; .ev.c.n.one.col.slider value 5");
    events();
    auto *slider = part<MsSlider>(".ev.c.n.one.col.slider");
    // Page Down steps back, as every Qt slider does.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_PageDown);
    // Right goes from 5 to 6, and Page Down back to 5.
    EXPECT_EQ(events(), "{value 6.000000} {value 5.000000}");
    QTest::keyClick(slider, Qt::Key_End);
    // End moves the value to 10 without an event; Home likewise fires nothing and takes the thumb
    // to 0, where the drag below starts.
    EXPECT_EQ(events(), "");
    EXPECT_EQ(evalScript(".ev.c.n.one.col.slider value"), "10.000000");
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(events(), "");

    // The press on the resting thumb fires nothing. The moves fire 1, 2 and 3, and the release
    // reports 3 once more, which makes four entries.
    sendMouse(slider, QEvent::MouseButtonPress, thumbAt(slider, 0), Qt::LeftButton);
    for (int position = 1; position <= 3; ++position)
        sendMouse(slider, QEvent::MouseMove, thumbAt(slider, position), Qt::LeftButton);
    sendMouse(slider, QEvent::MouseButtonRelease, thumbAt(slider, 3), Qt::NoButton);
    EXPECT_EQ(events(), "{value 1.000000} {value 2.000000} {value 3.000000} {value 3.000000}");
}

TEST_F(ControlEvents, TabEntersPageShiftTabLeaves)
{
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    auto *noteBook = part<MsNoteBook>(".ev.c.n");
    QWidget *window = part<MsMainWindow>(".ev");
    noteBook->tabBar()->setFocus();
    QTest::keyClick(noteBook->tabBar(), Qt::Key_Tab);
    auto *check = part<MsCheckButton>(".ev.c.n.one.col.check");
    // The window's own focus widget is asked, as Qt keeps it even while the window is not the
    // active one.
    EXPECT_EQ(window->focusWidget(), static_cast<QWidget *>(check));
    QTest::keyClick(check, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), static_cast<QWidget *>(noteBook->tabBar()));
}

TEST_F(ControlEvents, SplitterDragMovesTheBar)
{
    evalScript(".ev.c.n currentPage .ev.c.n.four");
    // Page four has to be laid out before its widths are taken.
    QApplication::processEvents();
    auto *splitter = part<MsSplitter>(".ev.c.n.four.col.split");
    QWidget *left = part<MsLabel>(".ev.c.n.four.col.split.left");
    QWidget *right = part<MsLabel>(".ev.c.n.four.col.split.right");
    MsSplitBar *bar = splitter->bars()[0];
    // The 30 pixels of the drag must pass from the right label to the left one, leaving the sum of
    // these widths unchanged.
    int leftWidth = left->width(), rightWidth = right->width();
    QPoint grab = bar->rect().center();
    sendMouse(bar, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, grab + QPoint(30, 0), Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, grab + QPoint(30, 0), Qt::NoButton);
    EXPECT_EQ(left->width(), leftWidth + 30);
    EXPECT_EQ(right->width(), rightWidth - 30);
}

// Each row holds the style's indicator with its margins and the buttons stay inside the group:
// no circle touches its neighbour or is clipped.
TEST_F(ControlEvents, RadioRowsHoldTheIndicator)
{
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    QApplication::processEvents();
    auto *radio = part<MsRadioGroup>(".ev.c.n.one.col.radio");
    QStyle *style = radio->style();
    int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, radio);
    int margin = style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, radio);
    QList<QRadioButton *> buttons = radio->findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 2);
    for (QRadioButton *button : buttons) {
        // With an indicator of 13 and a margin of 1, a row needs at least 15.
        EXPECT_GE(button->height(), indicator + 2 * margin);
        EXPECT_TRUE(radio->rect().adjusted(margin, margin, -margin, -margin).contains(button->geometry()));
    }
    // bottom is y + height - 1, so a button at y 2 and 20 high ends at 21, and the next must start
    // at 22 or more.
    EXPECT_GE(buttons[1]->y(), buttons[0]->geometry().bottom() + 1);
}

TEST_F(ControlEvents, Screenshot)
{
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    QApplication::processEvents();
    // The path is relative to the working directory; saving does not create directories, so this
    // one is made first.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(part<MsMainWindow>(".ev")->grab().save("screenshots/controls-page.png"));
}

}  // namespace
}  // namespace pim
