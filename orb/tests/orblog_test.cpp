/*
 * Checks what the log writes for given open flags, message severities and format directives. Tests
 * built on LogTest point the log at a temporary file, write through logWrite or logRaisedMessages,
 * and read the lines back with written(). The log's state and stream belong to the whole process,
 * so tests open the log with the flags they need. Cases that need a fresh state, end the process
 * or enter message mode run in a child process and are judged by its exit code and standard error.
 */
#include "orb/transport/orblog.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pim {
namespace {

using ::testing::MatchesRegex;

// Lines the log writes, read back from a private file.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = std::tmpfile();
        logSetStream(file_);
        handler_.clear();
    }
    void TearDown() override
    {
        // The log must let go of the file before it is closed, or a later line would go to a
        // closed stream.
        logSetStream(nullptr);
        std::fclose(file_);
        handler_.clear();
    }
    // Returns the lines written since the last call and empties the file, so each check sees only
    // its own output.
    std::string written()
    {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        // The character is held in an int so that a byte 0xff is not mistaken for EOF.
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        // Rewinding before the cut matters: a write at the old position would leave a gap of zero
        // bytes at the start of the emptied file.
        std::rewind(file_);
        ftruncate(fileno(file_), 0);
        return text;
    }

    ExceptionHandler handler_;

private:
    std::FILE *file_ = nullptr;
};

// The log state lives for the whole process, so its start is seen in a fresh one.
int stateAfterOpeningFromTheStart(int flags, bool messengerFirst)
{
    // Setting the messenger flag before the log is opened replaces the start state, so the stream
    // bit is then missing unless flag 2 adds it.
    if (messengerFirst) logSetFlags(logToMessenger);
    logOpen("pim", flags, nullptr);
    return logState();
}

TEST(LogStartTest, TheBrokersFlagsGiveTheVerboseStreamStateFromTheStart)
{
    // The threadsafe style runs the test program anew for each child, so the child does not
    // inherit a log state changed by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int flags;
        bool messengerFirst;
        // Comes back as the child's exit code, which carries only eight bits, so the state has to
        // stay below 256.
        int state;
    };
    // Flag 1 changes nothing: only the stream bit of the start state makes the log write to
    // the stream; flag 2 sets it.
    for (const Case c :
         {Case{4 | 1, false, logToStream | logVerbose}, Case{4 | 2, false, logToStream | logVerbose},
          Case{4 | 1, true, logToMessenger | logVerbose}, Case{4 | 2, true, logToMessenger | logToStream | logVerbose}})
        EXPECT_EXIT(std::_Exit(stateAfterOpeningFromTheStart(c.flags, c.messengerFirst)),
                    ::testing::ExitedWithCode(c.state), "")
            << c.flags << " " << c.messengerFirst;
}

TEST_F(LogTest, OpeningByTheBrokerGivesTheVerboseStreamFormat)
{
    logOpen("pim", 4 | 1, nullptr);
    EXPECT_EQ(logState(), logToStream | logVerbose);
    handler_.raise(WARNING, 120040);
    logRaisedMessages(handler_);
    const std::string pid = std::to_string(getpid());
    // The time, host and process id vary from run to run, so they are matched by pattern. The 5 is
    // the priority of a WARNING.
    EXPECT_THAT(written(), MatchesRegex("[A-Z][a-z][a-z] [ 0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [0-9]+"
                                        "@<localhost>@" +
                                        pid +
                                        "@5@pim\\|WARNING \\[120040\\]: "
                                        "A reply could not be decoded and was ignored\\.\n"));
}

TEST_F(LogTest, RaisedMessagesAreWrittenNewestFirstWithTheirPriorities)
{
    logOpen("pim", 4, nullptr);
    handler_.raise(MESSAGE, "plain notice");
    handler_.raise(WARNING, 10100) << "Q5_imphost";
    handler_.raise(FATAL, "the end");
    logRaisedMessages(handler_);
    const std::string text = written();
    // The search text begins at the priority, which skips the changing head of the line. A message
    // raised without a number shows 000000, and 10100 is filled up to 010100.
    const std::string::size_type fatal = text.find("@9@pim|FATAL [000000]: the end\n");
    const std::string::size_type warning = text.find("@5@pim|WARNING [010100]: ");
    const std::string::size_type notice = text.find("@4@pim|plain notice\n");
    ASSERT_NE(fatal, std::string::npos) << text;
    ASSERT_NE(warning, std::string::npos) << text;
    ASSERT_NE(notice, std::string::npos) << text;
    EXPECT_LT(fatal, warning);
    EXPECT_LT(warning, notice);

    EXPECT_EQ(logPriority(ERROR), 8);
    EXPECT_EQ(logPriority(SYSERR), 8);
    EXPECT_EQ(logPriority(INTERNAL), 9);
    // A severity the log does not know gets priority 4, the same as a plain MESSAGE.
    EXPECT_EQ(logPriority(42), 4);
}

void markCalled();
bool called = false;
void markCalled()
{
    called = true;
}

TEST_F(LogTest, DirectivesOfTheLog)
{
    logOpen("pim", 0, nullptr);
    EXPECT_EQ(logState() & logVerbose, 0);
    const std::string pid = std::to_string(getpid());

    // With the verbose bit off no head precedes the text. The star takes its width from the
    // arguments, so 4 and 9 print as "   9".
    logWrite(4, "%d|%5s|%-3d|%*d|%.2f|%ld|%x|%c|%%\n", 12, "ab", 7, 4, 9, 2.5, 1234567890123L, 255, 'q');
    EXPECT_EQ(written(), "12|   ab|7  |   9|2.50|1234567890123|ff|q|%\n");

    logWrite(4, "%P %S %n %t\n", 11);
    EXPECT_EQ(written(), pid + " signal 11 pim 1\n");

    // %p adds the system's text for errno to its argument, so errno is set directly before the
    // call, where nothing else can change it.
    errno = ENOENT;
    logWrite(4, "%p\n", "open");
    EXPECT_EQ(written(), "open: No such file or directory\n");
    errno = -3;
    logWrite(4, "%p\n", "read");
    EXPECT_EQ(written(), "read: <unknown error> -3\n");

    // %r calls the function it is given and prints nothing itself, so only "after" reaches the
    // line.
    logWrite(4, "%r%s\n", &markCalled, "after");
    EXPECT_TRUE(called);
    EXPECT_EQ(written(), "after\n");

    EXPECT_EQ(logWrite(4, nullptr), -1);
}

TEST_F(LogTest, VeryLongTextsAreCut)
{
    logOpen("pim", 0, nullptr);
    const std::string longText(10000, 'x');
    logWrite(4, "%s\n", longText.c_str());
    const std::string line = written();
    // The limit includes the newline, which survives although it stands behind the 10000
    // characters that are cut.
    EXPECT_EQ(static_cast<int>(line.size()), logLineLimit);
    EXPECT_EQ(line.back(), '\n');
}

TEST_F(LogTest, ExitDirectiveEndsTheProcessAfterTheLine)
{
    // Without a stream of its own the log writes to standard error, which is where EXPECT_EXIT
    // looks. %a takes 3 as the exit code and prints nothing, and the rest of the line still comes
    // out before the process ends.
    logSetStream(nullptr);
    EXPECT_EXIT(
        {
            logOpen("pim", 0, nullptr);
            logWrite(9, "going %a\n", 3);
        },
        ::testing::ExitedWithCode(3), "going \n");
}

// Hands every message it gets to the standard error stream, where the test looks for it.
class StderrMessenger : public Messenger {
public:
    void putMessage(const Message &message) override { std::fprintf(stderr, "got <%s>\n", message.text().text()); }
};

TEST_F(LogTest, MessageModeHandsLinesToTheMessenger)
{
    logSetStream(nullptr);
    // Message mode cannot be left again, so it is tried in a process of its own.
    EXPECT_EXIT(
        {
            StderrMessenger messenger;
            logOpen("pim", 8, nullptr);
            logWrite(4, "hello %d%%\n", 5);
            logOpen("pim", 8 | 4, nullptr);
            logWrite(5, "again\n");
            std::exit(logState() == (logToMessenger | logVerbose) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "got <Info from ORB: hello 5%>\ngot <[^@]+@<localhost>@[0-9]+@5@pim\\|again>");
}

}  // namespace
}  // namespace pim
