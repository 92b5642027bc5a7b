// The output terminal on screen: a list whose commands write to standard output and error and
// fail, shown in a main window and saved as a screenshot.

#include "gui/kernel/msmainwindow.h"
#include "gui/processes/msouttermwindow.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace pim {

TEST(OutTermWindowScreen, Screenshot)
{
    scriptApplication();
    evalScript("MainWindow new .ot; DlgColumn new .ot.c; OutTermWindow new .ot.c.out;"
               ".ot.c.out rowCount 14; .ot.c.out columnCount 64; set ::ready 0; .ot.c.out ready {set ::ready 1};"
               ".ot.c.out commandLine {printf \"first line\\\\nsecond line\\\\n\";"
               "sh -c \"echo to standard error >&2; exit 2\";ls /nonexistent-folder;no-such-program}");
    showMainWindow(".ot", 560, 320);
    evalScript(".ot.c.out execute; after 20000 {set ::ready timeout}; vwait ::ready");
    QApplication::processEvents();
    EXPECT_EQ(evalScript("set ::ready"), "1");
    QDir().mkpath("screenshots");
    EXPECT_TRUE(part<MsMainWindow>(".ot")->grab().save("screenshots/outtermwindow.png"));
    evalScript(".ot delete");
}

// Output keeps the newest line in view; a view scrolled back moves along by what arrived.
TEST(OutTermWindowScreen, ScrollsByTheNewOutput)
{
    evalScript("MainWindow new .os; DlgColumn new .os.c; OutTermWindow new .os.c.out; .os.c.out rowCount 4;"
               "set ::ready 0; .os.c.out ready {set ::ready 1}; .os.c.out commandLine {seq 1 40}");
    showMainWindow(".os", 300, 120);
    QScrollBar *bar = part<MsOutTermWindow>(".os.c.out")->verticalScrollBar();
    auto run = [] {
        evalScript("set ::ready 0; .os.c.out execute; after 20000 {set ::ready timeout}; vwait ::ready");
        QApplication::processEvents();
        return evalScript("set ::ready");
    };
    ASSERT_EQ(run(), "1");
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(0);
    int maximum = bar->maximum();
    evalScript(".os.c.out clearScreen 0; .os.c.out commandLine {seq 1 5}");
    ASSERT_EQ(run(), "1");
    EXPECT_EQ(bar->value(), bar->maximum() - maximum);
    EXPECT_LT(bar->value(), bar->maximum());
    evalScript(".os delete");
}

}  // namespace pim
