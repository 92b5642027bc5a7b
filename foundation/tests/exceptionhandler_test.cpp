/*
 * Checks ExceptionHandler, which keeps raised messages in order and shares them between handlers
 * by reference count, and DumpOnException, whose entries make a matching raise abort the process.
 * raise() returns the stored message, so the values for its % places are streamed in after it is
 * already in the list. Most tests use handlers of their own. Those that abort, or that need the
 * first raise of a process, run in a child process and are judged by its output, exit code or
 * signal.
 */
#include "foundation/messages/dumponexception.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messagefilereader.h"
#include "foundation/tests/streamcapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

using ::testing::ElementsAre;

// Gives the texts oldest first, in the order of the indexes; print() goes the other way.
std::vector<std::string> texts(const ExceptionHandler &handler)
{
    std::vector<std::string> result;
    for (int i = 0; i < handler.count(); ++i) result.push_back(handler.at(i).text().text());
    return result;
}

TEST(ExceptionHandler, RaiseReturnsTheStoredMessage)
{
    ExceptionHandler handler;
    handler.raise(ERROR, 1004) << 37;
    handler.raise(WARNING, "literal %") << "text";
    // raise() stores a copy, so "later" goes into the original and does not show, while "here"
    // fills the % of the stored message.
    Message made(MESSAGE, "made %");
    Message &stored = handler.raise(made);
    made << "later";
    stored << "here";
    ASSERT_EQ(handler.count(), 3);
    EXPECT_EQ(handler.at(0).number(), 1004);
    EXPECT_EQ(handler.at(1).number(), 0);
    EXPECT_EQ(handler.at(1).severity(), WARNING);
    EXPECT_THAT(texts(handler), ElementsAre("Module 37 not initialized.", "literal text", "made here"));
    EXPECT_EQ(&stored, &handler.at(2));
    // The count covers holders, and so far only this handler holds the message.
    EXPECT_EQ(stored.references(), 1);
}

TEST(ExceptionHandler, PrintsNewestFirstWithSixDigitNumbers)
{
    ExceptionHandler handler;
    handler.raise(WARNING, 1003) << 3;
    handler.raise(ERROR, "long");
    handler.raise(MESSAGE, "done");
    // A number of more than six digits is printed whole.
    handler.add(Message(SYSERR, 1234567, MessageTemplate("big")));
    // print() writes to std::clog, so the capture has to be in place before the call.
    StreamCapture log(std::clog);
    handler.print();
    // Numbers are filled with zeros to six digits, so 1003 prints as 001003 and a literal text,
    // whose number is 0, as 000000. A MESSAGE prints its text alone.
    EXPECT_EQ(log.text(), "SYSERR [1234567]: big\n"
                          "done\n"
                          "ERROR [000000]: long\n"
                          "WARNING [001003]: Duplicate message number at line 3.\n");
    // The stream is shared by the whole process; a '0' left as its fill character would spoil
    // later padded output.
    EXPECT_EQ(std::clog.fill(), ' ');
    EXPECT_EQ(handler.count(), 4);
}

TEST(ExceptionHandler, AssignedHandlersShareTheirMessages)
{
    ExceptionHandler first;
    first.raise(ERROR, "one");
    first.raise(ERROR, "two");
    ExceptionHandler second;
    second.raise(MESSAGE, "dropped by the assignment");
    second = first;
    ExceptionHandler third(first);
    ASSERT_EQ(second.count(), 2);
    // Equal addresses show that the messages themselves are shared and not copied.
    EXPECT_EQ(&second.at(0), &first.at(0));
    EXPECT_EQ(&third.at(1), &first.at(1));
    // One reference each for first, second and third. The two clear() calls below bring it down to
    // 1.
    EXPECT_EQ(first.at(0).references(), 3);

    first.clear();
    third.clear();
    EXPECT_EQ(second.at(0).references(), 1);
    EXPECT_THAT(texts(second), ElementsAre("one", "two"));

    // By now second is the only holder, so releasing its messages before taking them again would
    // delete them.
    second = second;
    EXPECT_THAT(texts(second), ElementsAre("one", "two"));
    // Clearing the last holder deletes the messages; the sanitizer reports any left over.
}

TEST(ExceptionHandler, AppendSharesEachMessage)
{
    ExceptionHandler handler;
    handler.raise(ERROR, "a");
    // The list passed in is the handler's own and grows while it is being appended. Only the
    // message present at the start may be added, which makes two entries and not an endless loop.
    handler.append(handler.messages());
    ASSERT_EQ(handler.count(), 2);
    Message *shared = &handler.at(0);
    EXPECT_EQ(&handler.at(1), shared);
    EXPECT_EQ(shared->references(), 2);

    // The same pointer stands in the list twice, and remove() takes out one occurrence, so the
    // message lives on with one reference.
    handler.remove(shared);
    EXPECT_EQ(handler.count(), 1);
    EXPECT_EQ(shared->references(), 1);
}

TEST(ExceptionHandler, TruncateDropsWhatAnAttemptRaised)
{
    ExceptionHandler handler;
    handler.raise(ERROR, "before");
    // The count serves as a checkpoint: truncating to it later drops exactly what was raised in
    // between.
    const int before = handler.count();
    handler.raise(ERROR, "attempt 1");
    handler.raise(ERROR, "attempt 2");
    handler.truncate(before);
    EXPECT_THAT(texts(handler), ElementsAre("before"));
    // A count beyond the end changes nothing; the list is not extended.
    handler.truncate(5);
    EXPECT_THAT(texts(handler), ElementsAre("before"));
    // -1 stands for the mark, 0 for a handler that never took one.
    handler.truncate(-1);
    EXPECT_THAT(texts(handler), ElementsAre());
}

TEST(ExceptionHandler, RemoveAtAndClear)
{
    ExceptionHandler handler;
    handler.raise(ERROR, "a");
    handler.raise(ERROR, "b");
    handler.raise(ERROR, "c");
    handler.removeAt(1);
    EXPECT_THAT(texts(handler), ElementsAre("a", "c"));
    handler.clear();
    EXPECT_EQ(handler.count(), 0);
    EXPECT_EQ(handler.mark(), 0);
}

TEST(ExceptionHandler, HasSeverityLooksFromTheIndexOn)
{
    ExceptionHandler handler;
    handler.raise(WARNING, "w");
    handler.raise(ERROR, "e");
    handler.raise(MESSAGE, "m");
    // Indexes 0, 1 and 2 hold the warning, the error and the message. The severity must match
    // exactly, so looking for WARNING from 1 on fails although an error stands there. An index one
    // past the end, here 3, is allowed and finds nothing.
    struct Case {
        int severity;
        int index;
        bool expected;
    };
    const Case cases[] = {
        {ERROR, 0, true},   {ERROR, 1, true},  {ERROR, 2, false},   {WARNING, 1, false},
        {MESSAGE, 2, true}, {FATAL, 0, false}, {MESSAGE, 3, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(handler.hasSeverity(c.severity, c.index), c.expected)
            << severityName(c.severity) << " from " << c.index;
}

TEST(ExceptionHandler, CurrentIsMadeOnDemandAndReplaceable)
{
    ExceptionHandler *original = ExceptionHandler::current();
    ASSERT_NE(original, nullptr);
    {
        ExceptionHandler local;
        // setCurrent() returns the handler installed before, which is what allows the test to put
        // the original back at the end.
        EXPECT_EQ(ExceptionHandler::setCurrent(&local), original);
        EXPECT_EQ(ExceptionHandler::current(), &local);
    }
    // The destroyed handler no longer counts as installed.
    ExceptionHandler *made = ExceptionHandler::current();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(ExceptionHandler::setCurrent(original), made);
    // Once it is replaced, the handler made on demand is handed back by setCurrent(), and the test
    // has to delete it.
    delete made;
}

TEST(ExceptionHandlerDeathTest, PrintAndAbortPrintsEveryMessage)
{
    // The pattern is matched against the error output of the child, so it also checks that the
    // newest message comes first. The brackets are escaped because they are special in a regular
    // expression.
    EXPECT_DEATH(
        {
            ExceptionHandler handler;
            handler.raise(ERROR, "older");
            handler.raise(FATAL, 1004) << 37;
            handler.printAndAbort();
        },
        "FATAL \\[001004\\]: Module 37 not initialized.\nERROR \\[000000\\]: older");
}

TEST(DumpOnExceptionDeathTest, AMatchingRaiseAborts)
{
    // An empty text matches by number alone. Any other text is compared with the template, its %
    // signs still in place, and not with the finished message, so "Message 3 not found in module
    // 4." matches nothing.
    struct Case {
        const char *entryText;
        bool aborts;
    };
    const Case cases[] = {
        {"", true},
        {"Message % not found in module %.", true},
        {"Message 3 not found in module 4.", false},
    };
    for (const Case &c : cases) {
        // The entry is made inside the lambda, so it exists only in the child. std::exit(0) is
        // reached only if neither raise aborted.
        auto raise = [&] {
            DumpOnException entry(1005, c.entryText);
            ExceptionHandler handler;
            handler.raise(ERROR, 1005) << 3 << 4;
            handler.raise(ERROR, 1004);
            std::exit(0);
        };
        if (c.aborts)
            EXPECT_EXIT(raise(), ::testing::KilledBySignal(SIGABRT), "") << c.entryText;
        else
            EXPECT_EXIT(raise(), ::testing::ExitedWithCode(0), "") << c.entryText;
    }
}

TEST(DumpOnException, EntriesLeaveTheListWithTheirObject)
{
    // Compared with the earlier count and not with 0, because other entries may already be in the
    // list.
    const int before = DumpOnException::entries().count();
    {
        DumpOnException entry(42, "");
        EXPECT_EQ(DumpOnException::entries().last(), &entry);
    }
    EXPECT_EQ(DumpOnException::entries().count(), before);
}

// The dump-on file is read by the first raise of the process, so this runs in a fresh one.
class DumpOnFileReader : public MessageFileReader {
public:
    // Plays a file of two records: 1004 without a text, then 1002 with one, then the end.
    class Records : public MessageRecordInput {
    public:
        Result next(int &number, String &text) override
        {
            // Counting before the switch makes the first call case 1, and line() then gives the
            // number of the record just read.
            switch (++read_) {
                case 1:
                    // What reading raises is dropped again.
                    ExceptionHandler::current()->raise(ERROR, "raised while reading");
                    number = 1004;
                    return RECORD;
                case 2:
                    number = 1002;
                    text = "Syntax error at line %, field %.";
                    return RECORD;
                default: return END;
            }
        }
        int line() const override { return read_; }
        int field() const override { return 0; }

    private:
        int read_ = 0;
    };

    String dumpOnFile() override { return "dumpon"; }
    std::unique_ptr<MessageRecordInput> open(const String &path, bool textOptional) override
    {
        // Answers only the request for the dump-on file with optional texts; any other open gets a
        // null pointer.
        if (path == "dumpon" && textOptional) return std::make_unique<Records>();
        return nullptr;
    }
};

TEST(DumpOnExceptionDeathTest, TheFileIsReadByTheFirstRaise)
{
    // The child must be a newly started program, or a raise in an earlier test would already have
    // used up the one that reads the file.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto firstRaises = [](int number) {
        MessageFileReader::install(std::make_unique<DumpOnFileReader>());
        ExceptionHandler handler;
        // Reading raises into the current handler, so installing this one lets the check below see
        // whether that message was dropped again.
        ExceptionHandler::setCurrent(&handler);
        // Held before the first raise, so the mark becomes 1.
        VtList<Message> earlier;
        earlier.append(new Message(MESSAGE, "earlier"));
        handler.append(earlier);
        handler.raise(MESSAGE, "first");
        // The two messages are "earlier" and "first", without the one raised while reading; the
        // two entries come from the two records of the file.
        if (handler.count() != 2 || handler.mark() != 1 || DumpOnException::entries().count() != 2) std::exit(1);
        handler.raise(ERROR, number);
        std::exit(0);
    };
    // 1004 matches by number since its record has no text, and 1002 because the text in its record
    // is the template itself. 1003 has no record, so that child ends normally.
    EXPECT_EXIT(firstRaises(1004), ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_EXIT(firstRaises(1002), ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_EXIT(firstRaises(1003), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pim
