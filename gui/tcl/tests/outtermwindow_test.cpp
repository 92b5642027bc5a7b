// The output terminal on screen: a list whose commands write to standard output and error and
// fail, shown in a main window and saved as a screenshot.

#include "gui/msmainwindow.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QDir>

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

}  // namespace pim
