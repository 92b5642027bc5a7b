// Copies that never lose the target: a copy fails part-way, onto itself, into a directory
// that cannot take it, or onto a read-only file, and the target keeps its bytes and mode with
// no temporary file left beside it; renames that never replace.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/location.h"
#include "foundation/messages/message.h"
#include "foundation/files/pathname.h"
#include "foundation/files/replacementfile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pim {
namespace {

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pimsafeXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        before_ = ExceptionHandler::current()->count();
    }
    void TearDown() override
    {
        ExceptionHandler::current()->truncate(before_);
        std::error_code ignored;
        for (auto &entry : std::filesystem::recursive_directory_iterator(root_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    std::string at(const std::string &relative) const { return root_ + "/" + relative; }
    void write(const std::string &relative, const std::string &contents, mode_t mode = 0644)
    {
        std::ofstream(at(relative), std::ios::binary) << contents;
        ::chmod(at(relative).c_str(), mode);
    }
    std::string contents(const std::string &relative) const
    {
        std::ifstream in(at(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    mode_t modeOf(const std::string &relative) const
    {
        struct stat info {};
        ::stat(at(relative).c_str(), &info);
        return info.st_mode & 07777;
    }
    // Every entry of a directory, hidden ones included.
    std::vector<std::string> entries(const std::string &relative = "") const
    {
        std::vector<std::string> names;
        for (auto &entry : std::filesystem::directory_iterator(at(relative)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<int> raised() const
    {
        std::vector<int> numbers;
        for (int i = before_; i < ExceptionHandler::current()->count(); ++i)
            if (ExceptionHandler::current()->at(i).severity() != SYSERR)
                numbers.push_back(ExceptionHandler::current()->at(i).number());
        return numbers;
    }
    void drop() { ExceptionHandler::current()->truncate(before_); }

    std::string root_;
    int before_ = 0;
};

using Names = std::vector<std::string>;

TEST_F(SafeFileTest, ACopyReplacesTheTargetKeepingItsMode)
{
    write("source", std::string(10000, 's'), 0600);
    write("target", "the user's work", 0640);
    ASSERT_EQ(PathName(at("source").c_str()).copy(PathName(at("target").c_str())), 0);
    EXPECT_EQ(contents("target"), std::string(10000, 's'));
    EXPECT_EQ(modeOf("target"), 0640u);
    // A new target gets the mode a new file gets.
    const mode_t mask = ::umask(022);
    ASSERT_EQ(PathName(at("source").c_str()).copy(PathName(at("fresh").c_str())), 0);
    ::umask(mask);
    EXPECT_EQ(modeOf("fresh"), 0644u);
    EXPECT_EQ(entries(), (Names{"fresh", "source", "target"}));
}

// Each case leaves the user's file byte for byte with its mode and nothing else beside it.
TEST_F(SafeFileTest, AFailedCopyLeavesTheTargetAsItWas)
{
    const std::string work = "the user's work\n";
    write("target", work, 0640);
    ::mkdir(at("sub").c_str(), 0755);
    write("sub/target", work, 0640);

    // The target's file system takes only 4096 bytes more of any file.
    write("big", std::string(100000, 'b'));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int partWay = PathName(at("big").c_str()).copy(PathName(at("target").c_str()));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(partWay, -1);
    EXPECT_EQ(raised(), (std::vector<int>{11020, 11029}));
    drop();

    // A source that cannot be read (a directory) and one that does not exist.
    EXPECT_EQ(PathName(at("sub").c_str()).copy(PathName(at("target").c_str())), -1);
    EXPECT_EQ(raised(), (std::vector<int>{11019, 11029}));
    drop();
    EXPECT_EQ(PathName(at("absent").c_str()).copy(PathName(at("target").c_str())), -1);
    EXPECT_EQ(raised(), (std::vector<int>{11017}));
    drop();

    // A missing directory is not made.
    EXPECT_EQ(PathName(at("big").c_str()).copy(PathName(at("none/target").c_str())), -1);
    EXPECT_EQ(raised(), (std::vector<int>{11018}));
    drop();

    EXPECT_EQ(contents("target"), work);
    EXPECT_EQ(modeOf("target"), 0640u);
    EXPECT_EQ(entries(), (Names{"big", "sub", "target"}));
    EXPECT_EQ(entries("sub"), (Names{"target"}));
}

TEST_F(SafeFileTest, ACopyOntoItselfChangesNothing)
{
    write("file", "contents", 0444);
    ASSERT_EQ(::link(at("file").c_str(), at("other name").c_str()), 0);
    EXPECT_EQ(PathName(at("file").c_str()).copy(PathName(at("file").c_str())), 0);
    EXPECT_EQ(PathName(at("file").c_str()).copy(PathName(at("other name").c_str())), 0);
    EXPECT_EQ(contents("file"), "contents");
    EXPECT_EQ(modeOf("file"), 0444u);
    EXPECT_EQ(entries(), (Names{"file", "other name"}));
    EXPECT_TRUE(raised().empty());
}

// Runs `step` in a child that has given up the super-user's rights, so that mode bits bind
// even when the tests run as root; its result, or 99 when the rights could not be dropped.
int withoutPrivileges(const std::function<int()> &step)
{
    if (::geteuid() != 0) return step();
    // The configuration and the texts of the file messages are read before the rights go: the
    // other user may not enter the folders of the checkout the tests run from.
    const Message fileMessages(ERROR, 11018);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        ::_exit(step() & 0xff);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST_F(SafeFileTest, AReadOnlyTargetRefusesTheCopy)
{
    ::chmod(root_.c_str(), 0755);
    const std::string work = "the user's work\n";
    write("source", "new contents", 0644);
    write("readonly", work, 0444);
    const PathName source(at("source").c_str());
    // -1 & 0xff: the copy failed.
    const int onReadOnly = withoutPrivileges([&] { return source.copy(PathName(at("readonly").c_str())); });
    if (onReadOnly == 99) GTEST_SKIP() << "the super-user's rights could not be dropped to check mode bits";
    EXPECT_EQ(onReadOnly, 255);
    EXPECT_EQ(contents("readonly"), work);
    EXPECT_EQ(modeOf("readonly"), 0444u);
}

// A directory that takes no new file: a writable file in it is rewritten in place, and gets its
// old contents back when the new ones do not arrive whole; a new file there is refused with a
// message that names the directory.
TEST_F(SafeFileTest, AWritableFileInAReadOnlyDirectoryIsRewrittenInPlace)
{
    ::chmod(root_.c_str(), 0755);
    const std::string work = "the user's work\n";
    write("source", "new contents", 0644);
    write("big", std::string(100000, 'b'), 0644);
    ::mkdir(at("locked").c_str(), 0755);
    write("locked/target", work, 0666);
    write("locked/kept", work, 0666);
    ::chmod(at("locked").c_str(), 0555);
    const int rewritten =
        withoutPrivileges([&] { return PathName(at("source").c_str()).copy(PathName(at("locked/target").c_str())); });
    if (rewritten == 99) GTEST_SKIP() << "the super-user's rights could not be dropped to check mode bits";
    EXPECT_EQ(rewritten, 0);
    EXPECT_EQ(contents("locked/target"), "new contents");
    EXPECT_EQ(modeOf("locked/target"), 0666u);

    const int partWay = withoutPrivileges([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const int result = PathName(at("big").c_str()).copy(PathName(at("locked/kept").c_str()));
        return result == -1 && raised() == std::vector<int>{11020, 11029} ? 1 : 0;
    });
    EXPECT_EQ(partWay, 1);
    EXPECT_EQ(contents("locked/kept"), work);

    const int refused = withoutPrivileges([&] {
        ReplacementFile next(PathName(at("locked/new").c_str()));
        return next.open() == -1 && raised() == std::vector<int>{11023, 11018} ? 1 : 0;
    });
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(entries("locked"), (Names{"kept", "target"}));
}

// The temporary name beside the target fits the system's limit however long the target's is.
TEST_F(SafeFileTest, ATargetWithTheLongestNameIsReplaced)
{
    const std::string name(252, 'n');
    write(name, "old", 0640);
    write("source", "new", 0644);
    EXPECT_EQ(PathName(at("source").c_str()).copy(PathName(at(name).c_str())), 0);
    EXPECT_TRUE(raised().empty());
    EXPECT_EQ(contents(name), "new");
    EXPECT_EQ(modeOf(name), 0640u);
    EXPECT_EQ(entries(), (Names{name, "source"}));
}

// Writing onto a symbolic link replaces the file it names, in that file's directory; the link,
// a chain of links and a dangling link stay links.
TEST_F(SafeFileTest, ALinkedTargetKeepsItsLink)
{
    ::mkdir(at("real").c_str(), 0755);
    write("real/file", "old", 0600);
    write("source", "new", 0644);
    ASSERT_EQ(::symlink("real/file", at("link").c_str()), 0);
    ASSERT_EQ(::symlink(at("link").c_str(), at("chain").c_str()), 0);
    ASSERT_EQ(::symlink("real/absent", at("dangling").c_str()), 0);
    const PathName source(at("source").c_str());
    EXPECT_EQ(source.copy(PathName(at("link").c_str())), 0);
    EXPECT_EQ(contents("real/file"), "new");
    EXPECT_EQ(modeOf("real/file"), 0600u);
    write("source", "newer", 0644);
    EXPECT_EQ(source.copy(PathName(at("chain").c_str())), 0);
    EXPECT_EQ(contents("real/file"), "newer");
    EXPECT_EQ(source.copy(PathName(at("dangling").c_str())), 0);
    EXPECT_EQ(contents("real/absent"), "newer");
    EXPECT_TRUE(raised().empty());
    for (const char *link : {"link", "chain", "dangling"}) EXPECT_TRUE(std::filesystem::is_symlink(at(link))) << link;
    EXPECT_EQ(entries(), (Names{"chain", "dangling", "link", "real", "source"}));
    EXPECT_EQ(entries("real"), (Names{"absent", "file"}));
}

TEST_F(SafeFileTest, RenamesNeverReplace)
{
    write("a", "first");
    write("b", "second");
    EXPECT_EQ(PathName(at("a").c_str()).rename(PathName(at("b").c_str())), -1);
    EXPECT_EQ(raised(), (std::vector<int>{11028}));
    drop();
    EXPECT_EQ(contents("a"), "first");
    EXPECT_EQ(contents("b"), "second");

    ::mkdir(at("d1").c_str(), 0755);
    ::mkdir(at("d2").c_str(), 0755);
    EXPECT_EQ(Location(at("d1").c_str()).rename(Location(at("d2").c_str())), -1) << "not even an empty directory";
    EXPECT_EQ(raised(), (std::vector<int>{11025}));
    drop();
    EXPECT_EQ(Location(at("d1").c_str()).rename(Location(at("d3").c_str())), 0);
    EXPECT_EQ(entries(), (Names{"a", "b", "d2", "d3"}));
}

TEST_F(SafeFileTest, AReplacementNeverCommittedIsRemoved)
{
    write("target", "kept", 0600);
    {
        ReplacementFile next(PathName(at("target").c_str()));
        ASSERT_EQ(next.open(), 0);
        ASSERT_EQ(::write(next.descriptor(), "half", 4), 4);
        EXPECT_EQ(entries().size(), 2u);
    }
    EXPECT_EQ(contents("target"), "kept");
    EXPECT_EQ(entries(), (Names{"target"}));
}

}  // namespace
}  // namespace pim
