/*
 * Checks the text rules of directories and file paths, and the file system calls that depend on
 * them. Location holds a directory and PathName adds a name and an extension; the tables feed in
 * texts and compare the joined or split result. Two fixtures guard process-wide state: one returns
 * to the starting working directory, the other points TMPDIR at a fresh directory and removes it
 * afterwards. The zero byte test reads the errors that the current exception handler collected.
 */
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/location.h"
#include "foundation/files/pathname.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace pim {
namespace {

TEST(Location, EmptyOrAbsentTextIsTheCurrentDirectory)
{
    EXPECT_EQ(Location(), ".");
    EXPECT_EQ(Location(static_cast<const char *>(nullptr)), ".");
    EXPECT_EQ(Location(""), ".");
    EXPECT_EQ(Location(String()), ".");
}

TEST(Location, DirNameAndBaseName)
{
    // Without a slash the directory is "." and the whole text is the base; a trailing slash leaves
    // an empty base, so "a/" gives "a" and "". The root is its own directory and base.
    struct Case {
        const char *path, *dir, *base;
    } cases[] = {
        {"f", ".", "f"},
        {"/f", "/", "f"},
        {"/", "/", "/"},
        {"a/b/c.txt", "a/b", "c.txt"},
        {"/usr/lib/x", "/usr/lib", "x"},
        {"a/", "a", ""},
        {"", ".", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Location::dirName(c.path), c.dir) << c.path;
        EXPECT_EQ(Location::baseName(c.path), c.base) << c.path;
    }
}

TEST(Location, RelativeUnlessItBeginsAtTheRoot)
{
    for (const char *relative : {"a/b", "x", ".", "./x", "../x"})
        EXPECT_TRUE(Location(relative).isRelative()) << relative;
    for (const char *absolute : {"/a", "/", "//host/share"}) EXPECT_FALSE(Location(absolute).isRelative()) << absolute;
}

TEST(Location, AppendAndJoin)
{
    // Joining leaves one slash between the parts and drops a leading "./" or "/" of the second,
    // while "." adds nothing. "../x" is kept as written and not resolved, and ".x" is a hidden
    // name, so its dot stays.
    struct Case {
        const char *dir, *sub, *joined;
    } cases[] = {
        {"a", "../x", "a/../x"}, {"a", "./x", "a/x"}, {".", "x", "./x"},   {"a/", "b", "a/b"},
        {"a", "/b", "a/b"},      {"a", ".", "a"},     {"a", ".x", "a/.x"},
    };
    for (const Case &c : cases) {
        Location dir(c.dir);
        dir.append(c.sub);
        EXPECT_EQ(dir, c.joined) << c.dir << " + " << c.sub;
        EXPECT_EQ(Location(c.dir) + Location(c.sub), c.joined);
    }
    EXPECT_EQ(Location("a", "b", "/c"), "a/b/c");
    // A null pointer ends the list of parts, so what follows it is not used.
    EXPECT_EQ(Location("a", "b", nullptr, "ignored"), "a/b");
    EXPECT_EQ(Location(String("/opt"), "etc"), "/opt/etc");
    // An empty first part must not turn the result into a path at the root.
    EXPECT_EQ(Location("", "x"), "./x");
}

// A part with a zero byte is kept whole, whether it is the only part or one of those joined, so
// that using the path is refused with 11030 rather than reaching another file named by the text
// before the zero byte.
TEST(PathName, APartWithAZeroByteIsKeptWholeAndRefusedWhenUsed)
{
    // The explicit lengths are needed because a plain literal would end at the zero byte: 6
    // letters, the zero byte and ".txt" make 11.
    const String cut(std::string_view("victim\0.txt", 11));
    const String dir(std::string_view("/tmp/a\0b", 8));
    ExceptionHandler *handler = ExceptionHandler::current();
    const struct {
        const char *name;
        std::function<bool()> usable;
    } cases[] = {
        {"location of one part", [&] { return Location(dir).usableBySystem(); }},
        {"location joined", [&] { return Location(String("/tmp"), cut).usableBySystem(); }},
        {"location joined after it", [&] { return Location(dir, "x").usableBySystem(); }},
        {"location appended",
         [&] { return Location("/tmp").append(Location(String(std::string_view("./a\0b", 5)))).usableBySystem(); }},
        {"path of one part", [&] { return PathName(cut).usableBySystem(); }},
        {"path joined", [&] { return PathName(String("/tmp"), cut, String("x")).usableBySystem(); }},
        {"path in a joined directory", [&] { return PathName(dir, "victim", "txt").usableBySystem(); }},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        // The handler gathers errors across calls, so it is emptied first; the count of 1 then
        // proves that this case raised 11030 itself, and just once.
        handler->clear();
        EXPECT_FALSE(one.usable());
        ASSERT_EQ(handler->count(), 1);
        EXPECT_EQ(handler->at(0).number(), 11030);
    }
    handler->clear();
    const PathName split(cut);
    EXPECT_EQ(split.name().length(), 7u);  // the zero byte stays in the name
    EXPECT_EQ(split.extension(), "txt");
}

class WorkingDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        char buffer[PATH_MAX];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        saved_ = buffer;
    }
    void TearDown() override { ASSERT_EQ(chdir(saved_.c_str()), 0); }
    std::string saved_;
};

TEST_F(WorkingDirectory, MakeAbsolutePutsTheWorkingDirectoryInFront)
{
    struct Case {
        const char *path;
        std::string absolute;
    } cases[] = {
        {".", saved_},
        {"./x", saved_ + "/x"},
        {"x/y", saved_ + "/x/y"},
        {"/abs", "/abs"},
    };
    for (const Case &c : cases) {
        Location location(c.path);
        EXPECT_EQ(location.makeAbsolute(), 0);
        EXPECT_EQ(location, c.absolute.c_str()) << c.path;
    }
    ASSERT_EQ(chdir("/"), 0);
    Location fromRoot("x");
    fromRoot.makeAbsolute();
    EXPECT_EQ(fromRoot, "/x");
}

TEST(PathName, SplitsAtTheLastSlashAndTheLastDot)
{
    // A dot splits off an extension when text follows it and the name is not "..": "x." keeps its
    // dot in the name, while ".profile" is an empty name with the extension profile. Dots count
    // after the last slash only, so "a.d/f" has no extension.
    struct Case {
        const char *path, *dir, *name, *extension;
    } cases[] = {
        {"a/b.tar.gz", "a", "b.tar", "gz"},
        {".profile", ".", "", "profile"},
        {"x.", ".", "x.", ""},
        {"a/..", "a", "..", ""},
        {"dir/", "dir", "", ""},
        {"/f", "/", "f", ""},
        {"f.txt", ".", "f", "txt"},
        {"a.d/f", "a.d", "f", ""},
        {"", ".", "", ""},
    };
    for (const Case &c : cases) {
        PathName path(c.path);
        EXPECT_EQ(path.directory(), c.dir) << c.path;
        EXPECT_EQ(path.name(), c.name) << c.path;
        EXPECT_EQ(path.extension(), c.extension) << c.path;
        EXPECT_STREQ(path.path(), c.path) << "the text stays as passed";
    }
}

TEST(PathName, BuildsItsTextFromTheParts)
{
    // The last text is the extension and the one before it the name; earlier ones form the
    // directory. Empty parts bring no slash or dot, so "d" alone stays "d". Built from parts, a
    // file without a directory shows "./", unlike a path passed as one text.
    struct Case {
        PathName path;
        const char *text;
    } cases[] = {
        {PathName(Location("d"), "", ""), "d"},
        {PathName(Location("d/"), "f", "c"), "d/f.c"},
        {PathName(Location("/"), "f", ""), "/f"},
        {PathName(String("f"), String("txt")), "./f.txt"},
        {PathName("a", "b", "c", "txt"), "a/b/c.txt"},
        {PathName("a", "b", "c", "txt", nullptr), "a/b/c.txt"},
        {PathName(), "."},
    };
    for (const Case &c : cases) EXPECT_STREQ(c.path.path(), c.text);
}

TEST(PathName, ChangingAPartRebuildsTheText)
{
    PathName path("a/b.c");
    path.setExtension("d");
    EXPECT_STREQ(path.path(), "a/b.d");
    path.setName("x");
    path.setDirectory(Location("/tmp"));
    EXPECT_STREQ(path.path(), "/tmp/x.d");
    EXPECT_EQ(path.fileName(), "x.d");
    PathName copy(path);
    copy.setExtension("");
    EXPECT_STREQ(copy.path(), "/tmp/x");
    EXPECT_STREQ(path.path(), "/tmp/x.d");
    path = PathName("q/r.s");
    EXPECT_STREQ(path.path(), "q/r.s");
}

TEST_F(WorkingDirectory, MakeAbsoluteOfAPathNameChangesItsDirectory)
{
    PathName path("sub/f.txt");
    EXPECT_EQ(path.makeAbsolute(), 0);
    EXPECT_EQ(std::string(path.path()), saved_ + "/sub/f.txt");
}

// The counter of a temporary name: the hexadecimal digits between "_" and ".tmp".
unsigned long counterOf(const String &name)
{
    std::string text(name.text());
    std::size_t underscore = text.rfind('_');
    // The count leaves out 5 characters, the underscore and ".tmp". For "abcde0000beef_1f.tmp" the
    // underscore is at 13 and the size is 20, so 20 - 13 - 5 = 2 digits are read, giving 31.
    // Searching from the end keeps an underscore in the directory from being taken.
    return std::strtoul(text.substr(underscore + 1, text.size() - underscore - 5).c_str(), nullptr, 16);
}

class TemporaryNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pimtempXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const char *tmpdir = std::getenv("TMPDIR");
        savedTmpdir_ = tmpdir ? tmpdir : "";
        hadTmpdir_ = tmpdir != nullptr;
        setenv("TMPDIR", dir_.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadTmpdir_)
            setenv("TMPDIR", savedTmpdir_.c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
    std::string savedTmpdir_;
    bool hadTmpdir_ = false;
};

TEST_F(TemporaryNames, NamesCarryPrefixProcessIdAndARisingCounter)
{
    char pid[16];
    std::snprintf(pid, sizeof pid, "%08x_", static_cast<unsigned>(getpid()));
    // Seven letters are passed but five are used: the prefix is cut to "abcde", followed by the
    // process id as eight hexadecimal digits.
    String first = tempFileName(dir_.c_str(), "abcdefg");
    std::string expectedStart = dir_ + "/abcde" + pid;
    EXPECT_EQ(std::string(first.text()).rfind(expectedStart, 0), 0u) << first.text();
    EXPECT_EQ(std::string(first.text()).substr(first.length() - 4), ".tmp");

    // A file that already has the next name is passed over.
    char taken[32];
    // The blocking file carries the default prefix because the next call passes none. The counter
    // runs on across prefixes: if the first name had 5, then 6 is taken here and 7 is expected.
    std::snprintf(taken, sizeof taken, "brind%s%lx.tmp", pid, counterOf(first) + 1);
    std::FILE *file = std::fopen((dir_ + "/" + taken).c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    String next = tempFileName((dir_ + "/").c_str(), nullptr);
    EXPECT_EQ(counterOf(next), counterOf(first) + 2);
    EXPECT_EQ(std::string(next.text()).rfind(dir_ + "/brind", 0), 0u) << "one slash, default prefix";
}

TEST_F(TemporaryNames, TemporaryUsesTmpdirAndCreateTemporaryMakesAPrivateFile)
{
    PathName name = PathName::temporary("q5env");
    EXPECT_EQ(name.directory(), dir_.c_str());
    EXPECT_EQ(std::string(name.name().text()).rfind("q5env", 0), 0u);
    EXPECT_EQ(name.extension(), "tmp");

    PathName created = PathName::createTemporary();
    struct stat info;
    ASSERT_EQ(stat(created.path(), &info), 0) << created.path();
    // The mask strips the file type bits; 0600 lets the owner alone read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(created.directory(), dir_.c_str());
}

}  // namespace
}  // namespace pim
