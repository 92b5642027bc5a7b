// The README's demo script, run in the test program's interpreter up to its main window, which
// is saved as a screenshot once its terminal has run its commands, and its notebook dialog.

#include "gui/dialogs/msnotebkdialog.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace pim {

TEST(DemoScreen, Screenshot)
{
    std::string demo = std::string(std::getenv("Q5_HOME")) + "/../examples/demo.tcl";
    evalScript("set argv Tester");
    ASSERT_EQ(evalScript(("source " + demo).c_str()), "");
    // The demo closes itself offscreen once its terminal is ready: the test keeps the window.
    evalScript("set ::demoDone 0; proc closeDemo {} {set ::demoDone 1}");
    showMainWindow(".main", 640, 460);
    ASSERT_TRUE(QTest::qWaitFor([] { return evalScript("set ::demoDone") == "1"; }, 20000));
    EXPECT_EQ(evalScript("llength [.main.content.split.view objectSet]"), "3");
    EXPECT_EQ(evalScript(".main.content.terminal text"),
              "-> echo Checking the model...\n\nChecking the model...\n\n\n"
              "-> sh -c \"echo 3 packages, 8 classes; echo no dangling associations\"\n\n"
              "3 packages, 8 classes\nno dangling associations\n\n\n");
    QApplication::processEvents();
    QDir().mkpath("screenshots");
    EXPECT_TRUE(part<MsMainWindow>(".main")->grab().save("screenshots/demo.png"));

    ASSERT_EQ(evalScript("showProperties"), "");
    QApplication::processEvents();
    MsNoteBkDialog *properties = part<MsNoteBkDialog>(".main.props");
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->isVisible());
    EXPECT_TRUE(properties->grab().save("screenshots/demo-properties.png"));
    evalScript(".main.props popDown");
    evalScript(".main delete");
}

}  // namespace pim
