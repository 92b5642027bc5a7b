// The console terminal through its pseudo-terminal: what the user types reaches the command
// that runs and, between lists, the prompt; closing the window asks the script or hangs the
// command up; and a screenshot of a session.

#include "gui/processes/msinoutterm.h"
#include "gui/processes/terminalview.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {

namespace {

constexpr int patience = 20000;

// A terminal named ::t whose events are appended to ::events, running the list.
TerminalView *startTerminal(const char *commandLine)
{
    evalScript(
        "set ::events {}; set ::t [InOutTerm new];"
        "foreach e {started finished stopped ready exitPressed reusableChanged} {$::t $e \"lappend ::events $e\"}");
    evalScript((std::string("$::t commandLine {") + commandLine + "}; $::t execute").c_str());
    return static_cast<TerminalView *>(part<MsInOutTerm>(evalScript("set ::t").c_str())->window());
}

std::string screenText(TerminalView *view)
{
    std::string text;
    for (int line = 0; line < view->screen().lineCount(); ++line)
        text += view->screen().line(line).toStdString() + "\n";
    return text;
}

int promptCount(TerminalView *view)
{
    int count = 0;
    for (int line = 0; line < view->screen().lineCount(); ++line)
        count += view->screen().line(line).startsWith("-> (E)xit  ");
    return count;
}

std::string lastLine(TerminalView *view)
{
    return view->screen().line(view->screen().lineCount() - 1).toStdString();
}

bool eventsEndWith(const char *event)
{
    return QTest::qWaitFor([&] { return evalScript("lindex $::events end") == event; }, patience);
}

void typeLine(TerminalView *view, const char *line)
{
    QTest::keyClicks(view, line);
    QTest::keyClick(view, Qt::Key_Return);
}

}  // namespace

TEST(InOutTermTerminal, TypedLinesReachTheCommandThenThePrompt)
{
    TerminalView *view = startTerminal(R"(sh -c "read answer; echo got:$answer")");
    ASSERT_TRUE(QTest::qWaitFor([&] { return evalScript("set ::events") == "started"; }, patience));
    typeLine(view, "hello");
    ASSERT_TRUE(eventsEndWith("ready"));
    std::string text = screenText(view);
    EXPECT_NE(text.find("\n-> sh -c \"read answer; echo got:$answer\"\n\nhello\ngot:hello\n"), std::string::npos)
        << text;
    EXPECT_EQ(lastLine(view), "-> (E)xit  (P)revent Reuse  ");
    EXPECT_EQ(evalScript("list $::events [$::t exitStatus]"), "{started finished ready} 0");

    // Any other answer shows the prompt again; P and A change the reuse, E asks to exit.
    typeLine(view, "x");
    ASSERT_TRUE(QTest::qWaitFor([&] { return promptCount(view) == 2; }, patience));
    typeLine(view, "Prevent");
    ASSERT_TRUE(eventsEndWith("reusableChanged"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return promptCount(view) == 3; }, patience));
    EXPECT_EQ(lastLine(view), "-> (E)xit  (A)llow Reuse  ");
    EXPECT_EQ(evalScript("$::t reusable"), "0");
    typeLine(view, "a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return promptCount(view) == 4; }, patience));
    EXPECT_EQ(evalScript("$::t reusable"), "1");
    typeLine(view, "e");
    ASSERT_TRUE(eventsEndWith("exitPressed"));
    EXPECT_EQ(evalScript("set ::events"), "started finished ready reusableChanged reusableChanged exitPressed");
    evalScript("$::t delete");
}

TEST(InOutTermTerminal, ClosingAsksTheScriptWhenIdleAndHangsUpARunningCommand)
{
    TerminalView *view = startTerminal("");
    ASSERT_TRUE(eventsEndWith("ready"));
    EXPECT_FALSE(view->close());
    ASSERT_TRUE(eventsEndWith("exitPressed"));
    EXPECT_TRUE(view->isVisible());

    // The command takes a second over its hang-up; the loop goes on meanwhile, and the rest of
    // the list is abandoned.
    evalScript("set ::events {}; $::t commandLine {sh -c \"trap 'sleep 1; exit 7' HUP; sleep 30\";echo never};"
               "$::t execute; set ::ticks 0; proc tick {} {incr ::ticks; set ::tick [after 20 tick]}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return evalScript("set ::events") == "started"; }, patience));
    QTest::qWait(200);  // the shell sets its trap
    EXPECT_TRUE(view->close());
    EXPECT_FALSE(view->isVisible());
    evalScript("tick");
    ASSERT_TRUE(eventsEndWith("finished"));
    QTest::qWait(100);
    evalScript("after cancel $::tick");
    EXPECT_EQ(evalScript("list $::events [$::t exitStatus] [expr {$::ticks >= 10}]"), "{started finished} 7 1");

    // The next list shows the window again.
    evalScript("set ::events {}; $::t commandLine {echo again}; $::t execute");
    ASSERT_TRUE(eventsEndWith("ready"));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(screenText(view).find("never"), std::string::npos);
    evalScript("$::t delete");
}

TEST(InOutTermScreen, Screenshot)
{
    TerminalView *view = startTerminal(
        R"(echo Checking the model...;sh -c "printf 'Name of the diagram? '; read name; echo Saved $name.")");
    view->resize(640, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return evalScript("llength $::events") == "3"; }, patience));
    QTest::qWait(100);
    typeLine(view, "Orders");
    ASSERT_TRUE(eventsEndWith("ready"));
    typeLine(view, "p");
    ASSERT_TRUE(QTest::qWaitFor([&] { return promptCount(view) == 2; }, patience));
    evalScript("$::t title {Model check}");
    view->setFocus();
    QApplication::processEvents();
    QDir().mkpath("screenshots");
    EXPECT_TRUE(view->grab().save("screenshots/inoutterm.png"));
    evalScript("$::t delete");
}

}  // namespace pim
