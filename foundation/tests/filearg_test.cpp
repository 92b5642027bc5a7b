/*
 * Checks that strings appended to a FileArg reach a later reader one per line, and that the file
 * on disk stays or goes as the object's state demands; the version texts are checked at the end.
 * An fdopen defined here takes the place of the library's for the whole test program, and two
 * globals make one call fail and record its descriptor. The fixture empties the current message
 * handler around each FileArg test, so those tests can read messages by index from 0.
 */
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/filearg.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/versiontexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace pim;

namespace {

bool exists(const char *path)
{
    return ::access(path, F_OK) == 0;
}

// A file that cannot be opened gives "" as well, so the test of an empty file checks exists()
// first.
std::string contents(const char *path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Set to make the next stream over a descriptor fail as when memory runs out; the descriptor it
// was given is kept to see whether it was closed.
bool failNextStream = false;
int refusedDescriptor = -1;

}  // namespace

// Stands in for the C library's, so that the failure of a stream over a good descriptor can be
// tried; every other call goes on to the real one.
extern "C" std::FILE *fdopen(int fd, const char *mode) noexcept
{
    using Real = std::FILE *(*)(int, const char *);
    // RTLD_NEXT looks past this definition to the following one; calling fdopen by its name would
    // only enter this function again.
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fdopen"));
    if (failNextStream) {
        // Cleared at once, so that a single request fails and a later append() gets a real stream.
        failNextStream = false;
        // A failing fdopen leaves the descriptor open, so closing it falls to the caller.
        refusedDescriptor = fd;
        errno = ENOMEM;
        return nullptr;
    }
    return real(fd, mode);
}

namespace {

class ArgumentFiles : public ::testing::Test {
protected:
    void SetUp() override { ExceptionHandler::current()->clear(); }
    void TearDown() override { ExceptionHandler::current()->clear(); }
};

TEST_F(ArgumentFiles, WrittenStringsStayForTheReceiver)
{
    std::string path;
    {
        FileArg arg;
        ASSERT_EQ(arg.state(), FileArg::WRITING);
        struct stat status;
        ASSERT_EQ(::stat(arg.path().path(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        arg.append("first");
        arg.append("second one");
        // Closing hands the file over: the destructor then leaves it in place, while a FileArg
        // that was never closed takes its file along. The path is copied because arg ends with
        // this block.
        path = arg.close().path();
        EXPECT_EQ(arg.state(), FileArg::CLOSED);
    }
    EXPECT_EQ(contents(path.c_str()), "first\nsecond one\n");

    // The receiver's side: every non-empty line, and the file goes when the reader does.
    std::ofstream(path, std::ios::app) << "\nthird";
    {
        // The file now holds "first\nsecond one\n\nthird": the empty line is skipped, and "third"
        // counts although no newline ends it.
        FileArg reader(PathName(path.c_str()), FileArg::READING);
        EXPECT_EQ(reader.state(), FileArg::READING);
        std::vector<std::string> read;
        for (const String &s : reader.strings()) read.push_back(s.text());
        EXPECT_EQ(read, (std::vector<std::string>{"first", "second one", "third"}));
    }
    EXPECT_FALSE(exists(path.c_str()));
}

TEST_F(ArgumentFiles, NeverAppendedFileIsEmptyAndUnusedOnesAreRemoved)
{
    FileArg empty;
    std::string path = empty.close().path();
    EXPECT_TRUE(exists(path.c_str()));
    EXPECT_EQ(contents(path.c_str()), "");
    ::unlink(path.c_str());

    std::string unused;
    {
        FileArg arg;
        unused = arg.path().path();
    }
    EXPECT_FALSE(exists(unused.c_str()));

    FileArg removed;
    removed.append("x");
    // Copied before remove(), so that the check does not depend on what the object names
    // afterwards.
    std::string removedPath = removed.path().path();
    removed.remove();
    EXPECT_FALSE(exists(removedPath.c_str()));
    EXPECT_TRUE(removed.strings().empty());
    EXPECT_TRUE(ExceptionHandler::current()->messages().isEmpty());
}

TEST_F(ArgumentFiles, AppendingToAReadFileStartsAFileWithTheWholeList)
{
    std::string source = std::string(::testing::TempDir()) + "pim-filearg-source";
    std::ofstream(source) << "a\nb\n";
    FileArg arg(PathName(source.c_str()), FileArg::READING);
    arg.append("c");
    // The source goes at the append already, not only when arg ends; "a" and "b" are carried into
    // the new file ahead of "c".
    EXPECT_FALSE(exists(source.c_str()));
    std::string path = arg.close().path();
    EXPECT_EQ(contents(path.c_str()), "a\nb\nc\n");
    ::unlink(path.c_str());
}

TEST_F(ArgumentFiles, UnreadableFileFails)
{
    FileArg arg(PathName("/nonexistent/args"), FileArg::READING);
    EXPECT_EQ(arg.state(), FileArg::FAILED);
    ExceptionHandler *handler = ExceptionHandler::current();
    // Each failed open raises two messages, the system error and then the numbered one, so the
    // number of the second failure is found at index 3.
    ASSERT_EQ(handler->count(), 2);
    EXPECT_EQ(handler->at(0).severity(), SYSERR);
    EXPECT_EQ(handler->at(1).number(), 10201);
    EXPECT_STREQ(handler->at(1).text().text(), "Cannot open the file '/nonexistent/args' for reading.");

    FileArg writer(PathName("/nonexistent/args"), FileArg::WRITING);
    EXPECT_EQ(writer.state(), FileArg::FAILED);
    EXPECT_EQ(handler->at(3).number(), 10202);
    // A failed one starts over with a temporary file when appended to.
    writer.append("x");
    EXPECT_EQ(writer.state(), FileArg::WRITING);
    writer.remove();
}

TEST_F(ArgumentFiles, AFailedStreamOverTheTemporaryFileFails)
{
    failNextStream = true;
    FileArg arg;
    EXPECT_EQ(arg.state(), FileArg::FAILED);
    ASSERT_GE(refusedDescriptor, 0);
    // F_GETFD fails on a descriptor that is not open. This must be checked before anything else
    // opens a file, which could be given the same number.
    EXPECT_EQ(::fcntl(refusedDescriptor, F_GETFD), -1);  // closed
    EXPECT_FALSE(exists(arg.path().path()));
    ExceptionHandler *handler = ExceptionHandler::current();
    ASSERT_EQ(handler->count(), 2);
    EXPECT_EQ(handler->at(0).severity(), SYSERR);
    EXPECT_EQ(handler->at(1).number(), 10202);
    // Appending starts over with a file of its own.
    arg.append("x");
    EXPECT_EQ(arg.state(), FileArg::WRITING);
    arg.remove();
}

TEST(VersionTexts, PartsAndDatabaseLetter)
{
    Q5Var oracle("Q5_dbms", "oracle", Q5Var::RW), db2("Q5_dbms", "db2", Q5Var::RW);
    // "V7.1.12" splits into 7, 1 and 12, and the database adds "-" and its letter. For db2 the
    // letter is empty but the hyphen stays; with no variable there is no suffix and the letter
    // reads "?".
    VersionTexts texts = VersionTexts::make("V7.1.12", "Jan  1 2026 10:00:00", &oracle);
    EXPECT_STREQ(texts.full.text(), "V7.1.12-E");
    EXPECT_STREQ(texts.major.text(), "7");
    EXPECT_STREQ(texts.minor.text(), "1");
    EXPECT_STREQ(texts.maintenance.text(), "12");
    EXPECT_STREQ(texts.database.text(), "E");
    EXPECT_STREQ(VersionTexts::make("V7.1.1", "", &db2).full.text(), "V7.1.1-");
    VersionTexts missing = VersionTexts::make("V7.1.1", "", nullptr);
    EXPECT_STREQ(missing.full.text(), "V7.1.1");
    EXPECT_STREQ(missing.database.text(), "?");
}

TEST(VersionTexts, BannerAndFinishedLines)
{
    const VersionTexts &texts = versionTexts();
    EXPECT_EQ(texts.full.text()[0], 'V');
    EXPECT_EQ(std::string(versionBanner("pim").text()),
              std::string("Pim ") + texts.full.text() + "\t" + texts.buildDate.text());
    // A null name falls back to "Pim". A given name gets a capital first letter, as "pim" does
    // above, while "2nd" has none to change.
    EXPECT_EQ(std::string(versionFinished(nullptr).text()), std::string("Pim ") + texts.full.text() + " finished");
    EXPECT_EQ(std::string(versionFinished("2nd").text()), std::string("2nd ") + texts.full.text() + " finished");
}

}  // namespace
