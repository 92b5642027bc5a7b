/*
 * Checks which messenger receives a report and what text it gets. Constructing a Recorder makes it
 * the current messenger, so reports made while it is current end in its calls list; with none
 * current, report falls back to a default that prints to the standard streams. The current
 * messenger is state of the whole process, and so is the single message which the severity helpers
 * hand out.
 */
#include "foundation/messages/messenger.h"
#include "foundation/tests/streamcapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace pim {
namespace {

using ::testing::ElementsAre;

class Recorder : public Messenger {
public:
    void putMessage(const Message &message) override { record("message", message); }
    void putWarning(const Message &message) override { record("warning", message); }
    void putError(const Message &message) override { record("error", message); }
    void putFatal(const Message &message) override { record("fatal", message); }

    std::vector<std::string> calls;

private:
    void record(const char *which, const Message &message)
    {
        calls.push_back(std::string(which) + ' ' + message.text().text());
    }
};

TEST(Messenger, ReportRoutesBySeverity)
{
    Recorder recorder;
    ASSERT_EQ(Messenger::current(), &recorder);
    // The severity's name serves as the text, so the recorded line shows both where a message went
    // and what it was: SYSERR and INTERNAL share putError with ERROR.
    for (int severity : {MESSAGE, WARNING, ERROR, SYSERR, INTERNAL, FATAL})
        Messenger::report(Message(severity, severityName(severity)));
    Message(ERROR, "through the message").report();
    EXPECT_THAT(recorder.calls, ElementsAre("message MESSAGE", "warning WARNING", "error ERROR", "error SYSERR",
                                            "error INTERNAL", "fatal FATAL", "error through the message"));
}

TEST(Messenger, ADestroyedMessengerIsNoLongerCurrent)
{
    {
        Recorder outer;
        {
            Recorder inner;
            EXPECT_EQ(Messenger::current(), &inner);
        }
        // The end of inner leaves no messenger current; outer is not reinstated although it still
        // lives.
        EXPECT_EQ(Messenger::current(), nullptr);
    }
    EXPECT_EQ(Messenger::current(), nullptr);
}

TEST(Messenger, TheDefaultWritesOnTheStandardStreams)
{
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    // Once this one is gone no messenger is current, so report makes the default one.
    {
        Recorder gone;
    }
    ASSERT_EQ(Messenger::current(), nullptr);
    Messenger::report(Message(MESSAGE, "plain text"));
    EXPECT_NE(Messenger::current(), nullptr);
    Messenger::report(Message(MESSAGE, ""));  // what clears a message line writes nothing here
    Messenger::report(Message(WARNING, 1003) << 3);
    // A template passed with the number supplies the text itself, and SYSERR is printed under the
    // ERROR label.
    Messenger::report(Message(SYSERR, 2, MessageTemplate("No such file")));
    Messenger::report(Message(FATAL, 1004) << 7);
    EXPECT_EQ(out.text(), "plain text\n");
    EXPECT_EQ(err.text(), "WARNING [1003]: Duplicate message number at line 3.\n"
                          "ERROR [2]: No such file\n"
                          "FATAL [1004]: Module 7 not initialized.\n");
}

TEST(Messenger, TheHelpersOverwriteOneSharedMessage)
{
    Recorder recorder;
    // The reference points at the shared message, so its severity and text have to be read or
    // reported before the next helper call overwrites them.
    Message &warning = Messenger::warning(1003) << 3;
    EXPECT_EQ(warning.severity(), WARNING);
    EXPECT_STREQ(warning.text().text(), "Duplicate message number at line 3.");
    warning.report();

    Message &error = Messenger::error(1004);
    EXPECT_EQ(&error, &warning);
    EXPECT_EQ(error.severity(), ERROR);
    EXPECT_EQ(error.number(), 1004);
    EXPECT_STREQ(error.text().text(), "Module % not initialized.");
    EXPECT_EQ(Messenger::message(1001).severity(), MESSAGE);
    (Messenger::fatal(1004) << 9).report();
    EXPECT_THAT(recorder.calls,
                ElementsAre("warning Duplicate message number at line 3.", "fatal Module 9 not initialized."));
}

}  // namespace
}  // namespace pim
