// The controls' events through their Tcl classes, on offscreen windows: user actions fire their
// event once each, in order; the program's own settings fire none.

#include "gui/msintfield.h"
#include "gui/msmainwindow.h"
#include "gui/msnotebook.h"
#include "gui/msradiogroup.h"
#include "gui/tcl/guibinding.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QDir>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

class ControlEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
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
            set events {}
            foreach page {one two three} {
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
    EXPECT_EQ(events(), "lowered-one raised-two pageChanged");
    noteBook->stepPage(1);
    EXPECT_EQ(events(), "lowered-two raised-three pageChanged");
    noteBook->stepPage(1);
    EXPECT_EQ(events(), "");
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    EXPECT_EQ(events(), "lowered-three raised-one pageChanged");
    noteBook->stepPage(-1);
    EXPECT_EQ(events(), "");
}

TEST_F(ControlEvents, UserActionsFireOnceSettingsNever)
{
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    events();
    evalScript(".ev.c.n.one.col.check state 1; .ev.c.n.one.col.radio selected Red; .ev.c.n.one.col.int text 12");
    EXPECT_EQ(events(), "");

    auto *radio = part<MsRadioGroup>(".ev.c.n.one.col.radio");
    QRadioButton *green = radio->findChildren<QRadioButton *>().at(1);
    QTest::mouseClick(green, Qt::LeftButton);
    QTest::mouseClick(green, Qt::LeftButton);
    EXPECT_EQ(events(), "{selected Green} {selected Green}");

    auto *field = part<MsIntField>(".ev.c.n.one.col.int");
    field->setFocus();
    field->setCursorIndex(2);
    QTest::keyClicks(field, "3x.4");
    EXPECT_EQ(events(), "{text 123} {text 1234}");
}

TEST_F(ControlEvents, Screenshot)
{
    evalScript(".ev.c.n currentPage .ev.c.n.one");
    QApplication::processEvents();
    QDir().mkpath("screenshots");
    EXPECT_TRUE(part<MsMainWindow>(".ev")->grab().save("screenshots/controls-page.png"));
}

}  // namespace
}  // namespace pim
