/*
 * Tests messages, their catalogue of modules and the handler that collects what is raised. A
 * number such as 971002 stands for entry 2 of module 971; the first use of a module has its file
 * read through the installed MessageFileReader. The catalogue tests install a reader that serves
 * records from memory and a handler of their own, then compare the exact sequence of raised
 * messages. Modules stay for the life of the process, so the numbers used must be new to it.
 */
#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"
#include "foundation/messages/messagefilereader.h"
#include "foundation/messages/messagemodule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

using ::testing::ElementsAre;

// "SEVERITY number text" of every message the handler holds, oldest first.
std::vector<std::string> contents(const ExceptionHandler &handler)
{
    std::vector<std::string> lines;
    for (int i = 0; i < handler.count(); ++i) {
        const Message &message = handler.at(i);
        // Severity, number and text in one line let a single comparison check the order as well as
        // the content.
        lines.push_back(std::string(severityName(message.severity())) + ' ' + std::to_string(message.number()) + ' ' +
                        message.text().text());
    }
    return lines;
}

TEST(Message, InsertsEachKindOfArgumentInOrder)
{
    // Each << fills the leftmost placeholder still open, so eleven arguments match eleven percent
    // signs. The casts choose the short and unsigned short overloads, which plain literals would
    // miss.
    Message message(MESSAGE, "% % % % % % % % % % %");
    message << String("str") << "c-str" << 'c' << short(-2) << -3 << (unsigned short)(4) << 5u << -6L << 7UL << 0.5f
            << 1e20;
    EXPECT_STREQ(message.text().text(), "str c-str c -2 -3 4 5 -6 7 0.5 1e+20");
}

TEST(Message, TheFormattingStreamIsEmptiedByEachUse)
{
    // std::hex stays set on a stream until it is changed, so the test ends by setting std::dec
    // again for later users. Text left over from the first use would turn "<next>" into
    // "<ffnext>".
    messageStream() << std::hex << 255;
    Message first(MESSAGE, "<%>");
    first << messageStream();
    EXPECT_STREQ(first.text().text(), "<ff>");

    messageStream() << "next";
    Message second(MESSAGE, "<%>");
    second << messageStream();
    EXPECT_STREQ(second.text().text(), "<next>");
    messageStream() << std::dec;
}

TEST(Message, CopiesStartWithoutReferences)
{
    Message message(ERROR, "text %");
    // The count is raised before copying, so a copy that took it over would show 1 instead of 0.
    message.addReference();
    Message copy(message);
    EXPECT_EQ(copy.references(), 0);
    std::unique_ptr<Message> clone(message.clone());
    EXPECT_EQ(clone->references(), 0);
    EXPECT_EQ(clone->severity(), ERROR);
    *clone << "filled";
    EXPECT_STREQ(clone->text().text(), "text filled");
    EXPECT_STREQ(message.text().text(), "text %");

    Message assigned;
    EXPECT_STREQ(assigned.text().text(), "-- NONE --");
    assigned.addReference();
    // Assignment replaces the content but keeps the target's own count: copy has 0 references,
    // assigned stays at 1.
    assigned = copy;
    EXPECT_EQ(assigned.references(), 1);
    EXPECT_EQ(assigned.severity(), ERROR);
}

TEST(Message, ModuleOneIsBuiltIn)
{
    struct Case {
        int number;
        const char *text;
    };
    const Case cases[] = {
        {1001, "Error while reading message file '%'."}, {1002, "Syntax error at line %, field %."},
        {1003, "Duplicate message number at line %."},   {1004, "Module % not initialized."},
        {1005, "Message % not found in module %."},
    };
    for (const Case &c : cases) EXPECT_STREQ(Message(ERROR, c.number).text().text(), c.text);
    // The arguments go in from left to right: 999 is the entry, 37 the module.
    EXPECT_STREQ((Message(ERROR, 1005) << 999 << 37).text().text(), "Message 999 not found in module 37.");
    EXPECT_EQ(MessageModule::modules().first()->number(), 1);
}

TEST(Message, SystemErrorTakesErrno)
{
    errno = ENOENT;
    Message &error = Message::systemError();
    EXPECT_EQ(error.severity(), SYSERR);
    EXPECT_EQ(error.number(), ENOENT);
    EXPECT_STREQ(error.text().text(), std::strerror(ENOENT));

    errno = 0;
    // The same object is returned and refilled on each call, so the reference taken earlier now
    // shows the new error.
    EXPECT_EQ(&Message::systemError(), &error);
    EXPECT_EQ(error.number(), 0);
    EXPECT_STREQ(error.text().text(), "Undocumented system error");
}

// Message files held in memory. A record with the number failAt stands for a record that
// breaks the format; raiseWhenFailing is raised first, as the format raises its own messages.
struct FakeFile {
    struct Record {
        int line;
        int number;
        const char *text;
    };
    std::vector<Record> records;
    // Zero means that the file ends normally after its records; any other value makes reading fail
    // at that line.
    int failAtLine = 0;
    int failAtField = 0;
    int raiseWhenFailing = 0;
};

// Plays a FakeFile back: first all its records, then END or FAILED. It refers to the file owned by
// the reader, so it must not outlive that reader.
class FakeInput : public MessageRecordInput {
public:
    explicit FakeInput(const FakeFile &file) : file_(file) {}

    Result next(int &number, String &text) override
    {
        if (next_ < file_.records.size()) {
            const FakeFile::Record &record = file_.records[next_++];
            line_ = record.line;
            number = record.number;
            text = record.text;
            return RECORD;
        }
        if (file_.failAtLine == 0) return END;
        // Raised before FAILED is returned, so this message reaches the handler ahead of the ones
        // about the failed file.
        if (file_.raiseWhenFailing) ExceptionHandler::current()->raise(ERROR, file_.raiseWhenFailing);
        // Set before returning, because the syntax error message takes its line from line().
        line_ = file_.failAtLine;
        return FAILED;
    }
    int line() const override { return line_; }
    int field() const override { return file_.failAtField; }

private:
    const FakeFile &file_;
    size_t next_ = 0;
    int line_ = 0;
};

class FakeReader : public MessageFileReader {
public:
    String messageFile(int module) override { return String(("msg/" + std::to_string(module)).c_str()); }
    std::unique_ptr<MessageRecordInput> open(const String &path, bool) override
    {
        // Counted before the lookup, so attempts to open a missing file count as well.
        ++opened[path.text()];
        auto file = files.find(path.text());
        if (file == files.end()) {
            // The caller reports the reason from errno, which gives the SYSERR message in the test
            // of the missing file.
            errno = ENOENT;
            return nullptr;
        }
        return std::make_unique<FakeInput>(file->second);
    }

    std::map<std::string, FakeFile> files;
    std::map<std::string, int> opened;
};

// Modules are read once per process, so every test reads modules of its own numbers.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto fake = std::make_unique<FakeReader>();
        // Ownership moves to install() below; this plain pointer remains so that tests can add
        // files and read the open counts.
        reader = fake.get();
        previousReader = MessageFileReader::install(std::move(fake));
        previous = ExceptionHandler::setCurrent(&handler);
    }
    void TearDown() override
    {
        // The handler is a member of the fixture, so it must stop being the current one before the
        // fixture is destroyed.
        ExceptionHandler::setCurrent(previous);
        MessageFileReader::install(std::move(previousReader));
    }

    FakeReader *reader = nullptr;
    std::unique_ptr<MessageFileReader> previousReader;
    ExceptionHandler handler;
    ExceptionHandler *previous = nullptr;
};

TEST_F(Catalogue, ADuplicateEntryKeepsTheFirstText)
{
    reader->files["msg/971"] = {{{1, 1, "A"}, {3, 1, "B"}, {4, 2, "Second %"}}};
    EXPECT_STREQ(Message(ERROR, 971001).text().text(), "A");
    EXPECT_THAT(contents(handler), ElementsAre("WARNING 1003 Duplicate message number at line 3.",
                                               "WARNING 1001 Error while reading message file 'msg/971'."));
    handler.clear();
    EXPECT_STREQ((Message(ERROR, 971002) << 2).text().text(), "Second 2");
    EXPECT_EQ(MessageModule::find(971)->status(), MessageModule::LOADED);
    EXPECT_THAT(contents(handler), ElementsAre());
}

TEST_F(Catalogue, AMissingFileIsTriedOnce)
{
    // The message keeps its severity and number even though its text is replaced. The first use
    // raises the system's reason, the file and the module; the second raises just the module, as
    // the file is not opened again.
    Message first(ERROR, 972005);
    EXPECT_EQ(first.severity(), ERROR);
    EXPECT_EQ(first.number(), 972005);
    EXPECT_STREQ(first.text().text(), "(Message not available)");
    EXPECT_THAT(contents(handler), ElementsAre("SYSERR 2 " + std::string(std::strerror(ENOENT)),
                                               "ERROR 1001 Error while reading message file 'msg/972'.",
                                               "ERROR 1004 Module 972 not initialized."));
    handler.clear();

    EXPECT_STREQ(Message(WARNING, 972006).text().text(), "(Message not available)");
    EXPECT_THAT(contents(handler), ElementsAre("ERROR 1004 Module 972 not initialized."));
    EXPECT_EQ(reader->opened["msg/972"], 1);
    EXPECT_EQ(MessageModule::find(972)->status(), MessageModule::UNREADABLE);
}

TEST_F(Catalogue, AnUnknownEntryIsReported)
{
    reader->files["msg/973"] = {{{1, 1, "A"}}};
    EXPECT_STREQ(Message(ERROR, 973999).text().text(), "(Message not available)");
    EXPECT_THAT(contents(handler), ElementsAre("ERROR 1005 Message 999 not found in module 973."));
}

TEST_F(Catalogue, AFailingRecordStopsTheModule)
{
    reader->files["msg/974"] = {{{1, 1, "A"}}, 2, 1};
    Message(ERROR, 974001);
    EXPECT_THAT(contents(handler), ElementsAre("ERROR 1002 Syntax error at line 2, field 1.",
                                               "ERROR 1001 Error while reading message file 'msg/974'.",
                                               "ERROR 1004 Module 974 not initialized."));
}

TEST_F(Catalogue, MessagesRaisedWhileReadingAModuleDoNotReadItAgain)
{
    // While module 975 is being read, the input raises 975006, which belongs to that same module.
    // The lookup finds no entry 6 and reports 1005 instead of opening the file again. That report
    // comes first because the text is looked up before 975006 itself is stored.
    reader->files["msg/975"] = {{{1, 1, "A"}}, 2, 2, 975006};
    Message(ERROR, 975001);
    EXPECT_EQ(reader->opened["msg/975"], 1);
    EXPECT_THAT(contents(handler),
                ElementsAre("ERROR 1005 Message 6 not found in module 975.", "ERROR 975006 (Message not available)",
                            "ERROR 1002 Syntax error at line 2, field 2.",
                            "ERROR 1001 Error while reading message file 'msg/975'.",
                            "ERROR 1004 Module 975 not initialized."));
}

TEST_F(Catalogue, ModulesAreKeptInTheOrderTheyWereMade)
{
    // Neither module has a file, but both are kept in the list. They must be new to the process: a
    // module made earlier would keep its old place and not be among the last two.
    MessageModule *first = MessageModule::find(976);
    MessageModule *second = MessageModule::find(977);
    EXPECT_EQ(MessageModule::find(976), first);
    const VtList<MessageModule> &modules = MessageModule::modules();
    EXPECT_EQ(modules.first()->number(), 1);
    EXPECT_EQ(modules.at(modules.count() - 2), first);
    EXPECT_EQ(modules.last(), second);
}

}  // namespace
}  // namespace pim
