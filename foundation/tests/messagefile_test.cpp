/*
 * Tests message files on disk from path lookup through parsing to the messages raised about them.
 * Each test writes its files into a temporary home and, for module files, makes that home the one
 * searched before it asks for a module. Homes, modules, the current handler and the environment
 * belong to the whole process, so tests clean up after themselves and use module numbers of their
 * own. The last two tests cover the dump-on file, which lists messages that abort the program when
 * raised.
 */
#include "foundation/configuration/environ.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messagemodule.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/messages/q5messagefilereader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace pim;

namespace {

// A home location of the test's own with message files written by each test. Modules live
// for the whole process, so each test uses module numbers no other test touches.
class MessageFiles : public ::testing::Test {
protected:
    // A death test's child runs the test again in a new process; it works in its parent's home,
    // since it dies before it could remove one of its own.
    static constexpr const char *inheritedHome = "PIM_TEST_MESSAGE_HOME";

    void SetUp() override
    {
        if (const char *parentHome = std::getenv(inheritedHome)) {
            home_ = parentHome;
        } else {
            char pattern[] = "/tmp/pim-messages-XXXXXX";
            ASSERT_NE(::mkdtemp(pattern), nullptr);
            // mkdtemp replaces the X's in place, so the name is taken after the call.
            home_ = pattern;
        }
        ::mkdir((home_ + "/etc").c_str(), 0700);
        ::mkdir((home_ + "/etc/message").c_str(), 0700);
        // The foundation's own modules come from the installation, not from this home.
        MessageModule::find(10);
        MessageModule::find(11);
        // Drops whatever loading those modules raised, so each test starts with an empty handler.
        ExceptionHandler::current()->clear();
    }

    void TearDown() override
    {
        ExceptionHandler::current()->clear();
        // The homes are reset before the directory is deleted, so later lookups do not go to a
        // place that is gone.
        Q5_PathName::setHomes(VtList<Location>());
        Q5_PathName::flushCache();
        std::system(("rm -rf " + home_).c_str());
    }

    void useHome()
    {
        VtList<Location> homes;
        Location home(home_.c_str());
        homes.append(&home);
        Q5_PathName::setHomes(homes);
        Q5_PathName::flushCache();
    }

    // For module 901 the file is etc/message/901.message below the home. The temporary stream
    // closes at the end of its statement, so the file is complete when the path is returned.
    std::string write(int module, const std::string &text)
    {
        std::string path = home_ + "/etc/message/" + std::to_string(module) + ".message";
        std::ofstream(path) << text;
        return path;
    }

    // Severities appear as numbers here: 1 is a warning, 2 an error, 3 a system error.
    static std::vector<std::string> raised()
    {
        std::vector<std::string> lines;
        for (const Message *m : ExceptionHandler::current()->messages())
            lines.push_back(std::to_string(m->severity()) + " " + std::to_string(m->number()) + " " + m->text().text());
        return lines;
    }

    std::string home_;
};

TEST_F(MessageFiles, ReadsEntriesAndKeepsTheFirstOfADuplicate)
{
    std::string path = write(901, "# texts of module 901\n"
                                  "1 | A\n"
                                  "002 | Value %% of %\n"
                                  "\n"
                                  "1 | B\n"
                                  "37 | Cannot open file '\\%'\\|x.  # comment\n");
    useHome();
    MessageModule *module = MessageModule::find(901);
    EXPECT_EQ(module->status(), MessageModule::LOADED);
    EXPECT_EQ(raised(), (std::vector<std::string>{"1 1003 Duplicate message number at line 5.",
                                                  "1 1001 Error while reading message file '" + path + "'."}));
    ExceptionHandler::current()->clear();
    EXPECT_STREQ(module->text(1)->text().text(), "A");
    EXPECT_STREQ(module->text(2)->text().text(), "Value % of %");
    EXPECT_STREQ(module->text(37)->text().text(), "Cannot open file '%'|x.");
    EXPECT_TRUE(raised().empty());
}

TEST_F(MessageFiles, MissingFileMakesTheModuleUnreadableOnce)
{
    useHome();
    // Not found in any home: the path stays relative to the subdirectory.
    std::string path = "etc/message/902.message";
    Message first(ERROR, 902005);
    EXPECT_STREQ(first.text().text(), "(Message not available)");
    std::vector<std::string> lines = raised();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 2), "3 ");  // the system's reason
    EXPECT_EQ(lines[1], "2 1001 Error while reading message file '" + path + "'.");
    EXPECT_EQ(lines[2], "2 1004 Module 902 not initialized.");

    // The file is not looked for again, also when it appears.
    ExceptionHandler::current()->clear();
    write(902, "5 | now there\n");
    Message second(ERROR, 902005);
    EXPECT_EQ(raised(), (std::vector<std::string>{"2 1004 Module 902 not initialized."}));
}

TEST_F(MessageFiles, BrokenRecordStopsReadingAndNamesItsPlace)
{
    // The first two numbers in each list belong to module 11, which SetUp has loaded already. No
    // 1004 follows, because the test asks for the module and not for one of its messages.
    struct Case {
        int module;
        const char *text;
        std::vector<int> numbers;
        const char *where;
    } cases[] = {
        {903, "1 | A\nx2 | B\n3 | C\n", {11006, 11010, 1002, 1001}, "line 2, field 1"},
        {904, "1 | A\n2 | B | extra\n", {11006, 11007, 1002, 1001}, "line 2, field 3"},
        {905, "1 | A\n2\n", {11006, 11008, 1002, 1001}, "line 2, field 2"},
    };
    for (const Case &c : cases) write(c.module, c.text);
    useHome();
    for (const Case &c : cases) {
        ExceptionHandler::current()->clear();
        MessageModule *module = MessageModule::find(c.module);
        std::vector<int> numbers;
        for (const Message *m : ExceptionHandler::current()->messages()) numbers.push_back(m->number());
        EXPECT_EQ(numbers, c.numbers) << c.text;
        EXPECT_EQ(module->status(), MessageModule::UNREADABLE) << c.text;
        // Index 2 is message 1002, which names the line and field.
        EXPECT_EQ(std::string(ExceptionHandler::current()->at(2).text().text()),
                  std::string("Syntax error at ") + c.where + ".")
            << c.text;
    }
}

TEST_F(MessageFiles, DumpOnFileRecordsHaveAnOptionalText)
{
    std::string path = home_ + "/dumpon";
    std::ofstream(path) << "1005\n1006 | Message % not found\n";
    Q5Environment *config = Q5Environment::current();
    ASSERT_EQ(config->set("Q5_debug_dumponfile", path.c_str(), Q5Var::PW), 0);

    Q5MessageFileReader reader;
    EXPECT_EQ(std::string(reader.dumpOnFile().text()), path);
    // With true, a record may consist of its number alone. In a module file the same form is a
    // syntax error, as module 905 shows.
    auto input = reader.open(reader.dumpOnFile(), true);
    ASSERT_TRUE(input);
    int number = 0;
    // The old content must be cleared by a record without text, not left standing.
    String text("stale");
    EXPECT_EQ(input->next(number, text), MessageRecordInput::RECORD);
    EXPECT_EQ(number, 1005);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(input->next(number, text), MessageRecordInput::RECORD);
    EXPECT_EQ(number, 1006);
    EXPECT_STREQ(text.text(), "Message % not found");
    EXPECT_EQ(input->next(number, text), MessageRecordInput::END);

    // A setting that names no file means no dump-on file.
    config->set("Q5_debug_dumponfile", (path + ".missing").c_str(), Q5Var::PW);
    EXPECT_TRUE(reader.dumpOnFile().isEmpty());
    // The setting outlives the test, so it is emptied here and its environment variable removed.
    config->set("Q5_debug_dumponfile", "", Q5Var::PW);
    Environ::unset("Q5_DEBUG_DUMPONFILE");
}

TEST_F(MessageFiles, DumpOnEntryAbortsWhenItsMessageIsRaised)
{
    // In this style the child starts the program anew and runs this test from SetUp on, so it
    // learns of the home and the dump-on file only through the environment. Both variables must
    // therefore be set before EXPECT_DEATH.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string path = home_ + "/dumpon";
    std::ofstream(path) << "# developer's traps\n1005 | Message % not found in module %.\n";
    Environ::set("Q5_DEBUG_DUMPONFILE", path.c_str());
    Environ::set(inheritedHome, home_.c_str());
    // The empty pattern accepts any output; what counts is that raise() ends the process.
    EXPECT_DEATH(ExceptionHandler::current()->raise(ERROR, 1005), "");
    // If this stayed set, the next SetUp in this process would adopt a home that TearDown has
    // deleted.
    Environ::unset(inheritedHome);
    Environ::unset("Q5_DEBUG_DUMPONFILE");
}

}  // namespace
