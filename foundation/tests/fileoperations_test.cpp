/*
 * Runs the file and directory operations against a real tree under /tmp and checks both what they
 * return and which messages they raise. The fixture makes a fresh root, notes how many messages
 * the handler already holds, and clears up after the test. A typical step calls an operation,
 * compares raised() with the expected numbers and calls dropMessages() before the next failure, as
 * the numbers would otherwise pile up. Many failures show as a system error followed by the number
 * of the operation. The socket error texts are checked without the fixture.
 */
#include "foundation/files/dircache.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/filestatus.h"
#include "foundation/files/location.h"
#include "foundation/files/locationcontents.h"
#include "foundation/files/makedirectories.h"
#include "foundation/files/pathname.h"
#include "foundation/messages/socketerrortext.h"
#include "foundation/configuration/userinfo.h"
#include "foundation/containers/vtlist.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pim {
namespace {

// A private directory tree per test; the messages a test raises are dropped afterwards.
class FileOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/pimfilesXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        handler_ = ExceptionHandler::current();
        // Messages that were there before the test are kept; raised() and dropMessages() work from
        // this index on.
        before_ = handler_->count();
        // The catalogue reads module 11 on its first use, which may raise messages of its own
        // (it has no message files here); get that out of the way.
        handler_->raise(ERROR, 11013);
        handler_->truncate(before_);
    }
    void TearDown() override
    {
        handler_->truncate(before_);
        std::error_code ignored;
        // A test that stops halfway may leave read-only directories, whose entries cannot be
        // unlinked. Each directory gets the owner's rights back before the iterator steps into it,
        // so the whole tree can be reached and then removed.
        for (auto &entry : std::filesystem::recursive_directory_iterator(root_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    // An empty name gives the root with a slash at its end, which the zero byte test uses as a
    // directory.
    std::string at(const std::string &relative) const { return root_ + "/" + relative; }

    // The stream is a temporary, so the bytes are flushed and the file closed before the call
    // returns. An existing file is replaced.
    void writeFile(const std::string &relative, const std::string &contents)
    {
        std::ofstream(at(relative), std::ios::binary) << contents;
    }
    // A missing file reads as "", the same as an empty one.
    std::string fileContents(const std::string &relative)
    {
        std::ifstream in(at(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The numbers raised since the test began, system errors shown as "SYSERR". The
    // catalogue's own notes (module 1, about message files it could not read) are left out.
    std::vector<std::string> raised() const
    {
        std::vector<std::string> numbers;
        for (int i = before_; i < handler_->count(); ++i) {
            const Message &m = handler_->at(i);
            // The number of a system error is its errno, so it is shown by a word instead of being
            // mixed with the numbers of the operations.
            if (m.severity() == SYSERR)
                numbers.push_back("SYSERR");
            else if (m.number() >= 10000)
                numbers.push_back(std::to_string(m.number()));
        }
        return numbers;
    }
    void dropMessages() { handler_->truncate(before_); }

    // Permission checks do not bind the super-user.
    static bool permissionsApply() { return geteuid() != 0; }

    std::string root_;
    ExceptionHandler *handler_ = nullptr;
    int before_ = 0;
};

using Raised = std::vector<std::string>;

TEST_F(FileOperations, RemovingAMissingFile)
{
    PathName missing(at("missing.txt").c_str());
    // The first flag lets a missing file pass as success and without a message.
    EXPECT_EQ(missing.remove(true, false, false), 0);
    EXPECT_EQ(missing.remove(true, false, true), 0) << "force needs no file to make writable";
    EXPECT_EQ(raised(), Raised{});
    EXPECT_EQ(missing.remove(false, true, false), 0);
    EXPECT_EQ(missing.remove(), -1);
    // Two calls on the missing file have left a single pair of messages, the system error before
    // the operation's own number.
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11027"}));
    EXPECT_EQ(handler_->at(before_).severity(), SYSERR);
    EXPECT_EQ(handler_->at(before_).number(), ENOENT);
}

TEST_F(FileOperations, MakePathCreatesEveryMissingParent)
{
    ASSERT_EQ(mkdir(at("a").c_str(), 0755), 0);
    // Only "a" exists, so makePath() has to create both "b" and "c" below it.
    Location deep(at("a/b/c").c_str());
    EXPECT_EQ(deep.exists(), 0);
    EXPECT_EQ(deep.makePath(), 0);
    EXPECT_EQ(deep.exists(), 1);
    EXPECT_EQ(deep.makePath(), 0) << "an existing path is fine";
    EXPECT_EQ(Location("rel/x").dirName("rel/x"), "rel");
    EXPECT_EQ(raised(), Raised{});

    writeFile("plain", "x");
    // "plain" is a regular file, so nothing can be made below it. Only the last number is
    // compared, which is that of makePath() itself.
    EXPECT_EQ(Location(at("plain/sub").c_str()).makePath(), -1);
    ASSERT_FALSE(raised().empty());
    EXPECT_EQ(raised().back(), "11022");
}

// The refused step needs a process bound by permissions. The root is first opened to 0755, because
// mkdtemp makes it 0700 and the unprivileged child could not even reach "locked" through it.
TEST_F(FileOperations, MakePathNeedsAWritableParent)
{
    // Mode 0555 lets a directory be listed and entered, but no entry can be created in it.
    ASSERT_EQ(mkdir(at("locked").c_str(), 0555), 0);
    // Permissions do not bind the super-user: then the refused step runs in a child that has
    // become an unprivileged user.
    ASSERT_EQ(chmod(root_.c_str(), 0755), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to go first: once the user id has been given up, the process may no longer
        // change its group. Exit code 2 tells a failed switch from a failed check.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        int result = Location(at("locked/x/y").c_str()).makePath();
        // The child reports through its exit code alone. _exit() keeps it from returning into the
        // test framework, where it would run TearDown() and delete the tree the parent still uses.
        _exit(result == -1 && raised() == Raised{"11023", "11022"} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(at("locked/x")));
}

TEST_F(FileOperations, MakePathOfAnyDepthCostsOnlyItsLength)
{
    // Long names, so that the few levels made before the path is too long are quickly removed.
    std::string deep = root_;
    const std::string name = "/" + std::string(100, 'd');
    // Each part adds 101 characters, so the path grows to about 20 million. Work that started
    // again from the root at each level would make this test very slow.
    for (int part = 0; part < 200000; ++part) deep += name;
    std::string failedAt;
    EXPECT_EQ(makeDirectories(deep, 0700, &failedAt), ENAMETOOLONG);
    // The walk ends at the first prefix the system refuses, which can pass the limit by no more
    // than the one name just added.
    EXPECT_LE(failedAt.size(), std::size_t(PATH_MAX) + name.size());
}

TEST_F(FileOperations, WriteKeepsTheTextAsItIsAndReadGivesItBack)
{
    // The cases are a last line without a newline, one with it, an empty text, and a carriage
    // return with blank lines. Each text goes into the same file, and "x\n" is shorter than the
    // "x\ny" before it, so old bytes left behind would show.
    for (const char *text : {"x\ny", "x\n", "", "a\r\nb\n\n"}) {
        PathName file(at("w.txt").c_str());
        ASSERT_EQ(file.write(text), 0);
        EXPECT_EQ(fileContents("w.txt"), text);
        // Starts out filled, so that the empty text also proves that read() replaces the contents
        // instead of adding to them.
        String back("old");
        ASSERT_EQ(file.read(back), 0);
        EXPECT_EQ(back, text);
    }
    EXPECT_EQ(PathName(at("no/such/dir/f").c_str()).write("x"), -1);
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11018"}));
    dropMessages();
    // A failed read must leave the caller's string as it was.
    String untouched("kept");
    EXPECT_EQ(PathName(at("absent").c_str()).read(untouched), -1);
    EXPECT_EQ(untouched, "kept");
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11017"}));
}

TEST_F(FileOperations, ReadOfALargeFileGetsEveryChunk)
{
    std::string big;
    // Writes 0 to 4999, each followed by one separator, which makes 23890 bytes. As the numbers
    // only rise, a chunk that is lost, repeated or swapped changes the text.
    for (int i = 0; i < 5000; ++i) big += std::to_string(i) + (i % 7 ? " " : "\n");
    writeFile("big.txt", big);
    String contents;
    ASSERT_EQ(PathName(at("big.txt").c_str()).read(contents), 0);
    EXPECT_EQ(std::string(contents.text()), big);
}

TEST_F(FileOperations, CopyIsByteExactAndReportsBothEnds)
{
    std::string bytes;
    // Cycles through six bytes that a text conversion might alter: letters, carriage return,
    // newline, 0x7f and 0x80. The index stays below 6, so the literal's closing zero is not used.
    for (int i = 0; i < 10000; ++i) bytes += static_cast<char>("ab\r\n\x7f\x80"[i % 6]);
    writeFile("source.bin", bytes);
    PathName source(at("source.bin").c_str());
    ASSERT_EQ(source.copy(PathName(at("target.bin").c_str())), 0);
    EXPECT_EQ(fileContents("target.bin"), bytes);

    ASSERT_EQ(mkdir(at("into").c_str(), 0755), 0);
    // copyTo() takes a directory and keeps the file's own name in it.
    ASSERT_EQ(source.copyTo(Location(at("into").c_str())), 0);
    EXPECT_EQ(fileContents("into/source.bin"), bytes);
    EXPECT_EQ(raised(), Raised{});

    EXPECT_EQ(PathName(at("absent").c_str()).copy(PathName(at("t").c_str())), -1);
    // The number tells which end failed: 11017 for the source, as read() raises it, and 11018 for
    // the target, as write() does.
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11017"}));
    dropMessages();
    EXPECT_EQ(source.copy(PathName(at("no/dir/t").c_str())), -1);
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11018"}));
}

TEST_F(FileOperations, CreateTouchAndRename)
{
    PathName file(at("new.txt").c_str());
    ASSERT_EQ(file.create(), 0);
    EXPECT_EQ(fileContents("new.txt"), "");
    // Sets both times to 1000 seconds after the start of 1970, so that a touch() without effect
    // cannot pass for a recent one.
    timespec old[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.path(), old, 0), 0);
    Date before = Date::now();
    ASSERT_EQ(file.touch(), 0);
    // Equal seconds are accepted, since the touch may fall within the same second as the reading
    // of the clock.
    EXPECT_GE(FileStatus(file).modified.seconds(), before.seconds());

    PathName renamed(at("renamed.txt").c_str());
    ASSERT_EQ(file.rename(renamed), 0);
    EXPECT_EQ(FileStatus(renamed).exists, true);
    // The object still names new.txt after the first rename, and that name is gone, so the second
    // attempt fails.
    EXPECT_EQ(file.rename(renamed), -1);
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11028"}));
    dropMessages();
    // Touching a missing file is an error, not another way to create it.
    EXPECT_EQ(PathName(at("absent").c_str()).touch(), -1);
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11034"}));
    dropMessages();

    ASSERT_EQ(mkdir(at("d1").c_str(), 0755), 0);
    EXPECT_EQ(Location(at("d1").c_str()).rename(Location(at("d2").c_str())), 0);
    EXPECT_EQ(Location(at("d2").c_str()).exists(), 1);
    EXPECT_EQ(Location(at("d1").c_str()).rename(Location(at("d3").c_str())), -1);
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11025"}));
}

TEST_F(FileOperations, PermissionBits)
{
    writeFile("f", "x");
    PathName file(at("f").c_str());
    ASSERT_EQ(file.setMode(0640), 0);
    EXPECT_EQ(file.mode(), 0640);
    ASSERT_EQ(file.makeReadOnly(), 0);
    EXPECT_EQ(file.mode(), 0440) << "read-only keeps the read bits";
    // Only the owner's write bit comes back: 0440 becomes 0640 and not 0660.
    ASSERT_EQ(file.makeWritable(), 0);
    EXPECT_EQ(file.mode(), 0640);
    EXPECT_EQ(raised(), Raised{});

    EXPECT_EQ(PathName(at("absent").c_str()).mode(), -1);
    // Asking a missing file for its mode raises one number and no system error: 11013 for a
    // PathName, 11014 for a Location. makeWritable() fails with the same 11013, and the result -1
    // cannot be mistaken for permission bits.
    EXPECT_EQ(raised(), Raised{"11013"});
    dropMessages();
    EXPECT_EQ(Location(at("absent").c_str()).mode(), -1);
    EXPECT_EQ(raised(), Raised{"11014"});
    dropMessages();
    EXPECT_EQ(PathName(at("absent").c_str()).makeWritable(), -1);
    EXPECT_EQ(raised(), Raised{"11013"});
}

TEST_F(FileOperations, FileStatus)
{
    FileStatus missing(String(at("absent").c_str()));
    // valid tells that the question could be answered, not that there is a file. A missing file is
    // a valid answer; the refused path in the zero byte test is not.
    EXPECT_TRUE(missing.valid);
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(missing.type, FileStatus::Unknown);

    FileStatus dir(Location(root_.c_str()));
    EXPECT_TRUE(dir.valid && dir.exists);
    EXPECT_EQ(dir.type, FileStatus::Directory);
    // A directory is reported with size 0, whatever size the file system gives it.
    EXPECT_EQ(dir.size, 0);

    writeFile("five", "12345");
    // 0751 gives each class of user a different set: 7 is read, write and execute, 5 is read and
    // execute, 1 is execute alone. Mixing up two classes would therefore fail a check below.
    chmod(at("five").c_str(), 0751);
    FileStatus file(PathName(at("five").c_str()));
    EXPECT_EQ(file.type, FileStatus::RegularFile);
    EXPECT_EQ(file.size, 5);
    EXPECT_EQ(file.permissions, 0751);
    EXPECT_TRUE(file.ownerRead && file.ownerWrite && file.ownerExecute);
    EXPECT_TRUE(file.groupRead && !file.groupWrite && file.groupExecute);
    EXPECT_TRUE(!file.otherRead && !file.otherWrite && file.otherExecute);
    EXPECT_EQ(file.owner, getUserName());
    EXPECT_EQ(Location(at("five").c_str()).owner(), getUserName());
    EXPECT_EQ(raised(), Raised{});
}

TEST_F(FileOperations, ContentsListsEntriesSortedByByteOrder)
{
    // Created out of order on purpose: by byte value the capitals come first, A and B at 0x41 and
    // 0x42 before a and b at 0x61 and 0x62.
    for (const char *name : {"b", "A", "a", "B"}) writeFile(name, "");
    ASSERT_EQ(mkdir(at("sub").c_str(), 0755), 0);
    VtList<String> names;
    names.append(new String("stale"));  // replaced, and deleted
    ASSERT_EQ(Location(root_.c_str()).contents(names, true), 0);
    std::vector<std::string> listed;
    for (String *name : names) listed.push_back(name->text());
    EXPECT_EQ(listed, (std::vector<std::string>{"A", "B", "a", "b", "sub"}));

    ASSERT_EQ(Location(root_.c_str()).contents(names, false), 0);
    // The second call replaces the five names instead of making them ten. No order is checked
    // here, because the flag for sorting is off.
    EXPECT_EQ(names.count(), 5);
    // The list holds pointers to strings made by contents(), and the caller has to delete them.
    names.deleteAll();

    EXPECT_EQ(Location(at("absent").c_str()).contents(names, true), -1);
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11026"}));
}

TEST_F(FileOperations, RemoveAllTakesAWholeTree)
{
    Location tree(at("tree").c_str());
    ASSERT_EQ(Location(at("tree/a/b").c_str()).makePath(), 0);
    writeFile("tree/f", "x");
    writeFile("tree/a/g", "y");
    writeFile("tree/a/b/h", "z");
    ASSERT_EQ(tree.removeAll(), 0);
    EXPECT_EQ(tree.exists(), 0);
    EXPECT_EQ(raised(), Raised{});

    // The flags have the same order as for remove(): ignoring a missing target comes first, force
    // comes last.
    EXPECT_EQ(tree.removeAll(true, false, false), 0) << "a missing tree, ignored";
    EXPECT_EQ(tree.remove(true, false, false), 0);
    EXPECT_EQ(raised(), Raised{});
    EXPECT_EQ(tree.removeAll(), -1);
    // Without the flag removeAll() fails at listing the directory and raises the number contents()
    // does; a plain remove() has 11024 instead.
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11026"}));
    dropMessages();
    EXPECT_EQ(tree.remove(), -1);
    EXPECT_EQ(raised(), (Raised{"SYSERR", "11024"}));
}

TEST_F(FileOperations, RemoveAllOfReadOnlyPartsNeedsForce)
{
    ASSERT_EQ(Location(at("tree/locked").c_str()).makePath(), 0);
    writeFile("tree/locked/f", "x");
    writeFile("tree/ro", "y");
    ASSERT_EQ(PathName(at("tree/ro").c_str()).makeReadOnly(), 0);
    // The directory is locked last, since the file could not be written into it afterwards. Its
    // mode is what blocks removal: unlinking needs write permission on the directory, not on the
    // file.
    ASSERT_EQ(Location(at("tree/locked").c_str()).makeReadOnly(), 0);
    Location tree(at("tree").c_str());
    // For the super-user this call would succeed and take the tree away, leaving nothing for the
    // forced removal below.
    if (permissionsApply()) {
        EXPECT_EQ(tree.removeAll(), -1);
        EXPECT_EQ(raised().back(), "11027");
        dropMessages();
    }
    // Force has to cope with whatever the refused attempt has left of the tree.
    ASSERT_EQ(tree.removeAll(false, false, true), 0);
    EXPECT_EQ(tree.exists(), 0);
    EXPECT_EQ(raised(), Raised{});
}

TEST_F(FileOperations, RemoveAllRemovesALinkNotWhatItPointsTo)
{
    ASSERT_EQ(mkdir(at("outside").c_str(), 0755), 0);
    writeFile("outside/keep", "x");
    ASSERT_EQ(mkdir(at("tree").c_str(), 0755), 0);
    // The link stands inside the tree and points to a directory beside it; a removal that followed
    // it would delete "keep".
    ASSERT_EQ(symlink(at("outside").c_str(), at("tree/link").c_str()), 0);
    ASSERT_EQ(Location(at("tree").c_str()).removeAll(), 0);
    EXPECT_EQ(fileContents("outside/keep"), "x");
}

TEST_F(FileOperations, DirCacheListsEachDirectoryOnce)
{
    writeFile("file.txt", "");
    DirCache cache;
    // This first question reads the root directory; the later ones about the root are answered
    // from that listing.
    EXPECT_TRUE(cache.exists(PathName(at("file.txt").c_str())));
    EXPECT_TRUE(cache.exists(String(at("file.txt").c_str())));
    EXPECT_FALSE(cache.exists(String(at("FILE.TXT").c_str()))) << "names compare exactly";
    writeFile("later.txt", "");
    EXPECT_FALSE(cache.exists(String(at("later.txt").c_str()))) << "listings are not refreshed";
    EXPECT_EQ(cache.count(), 1);

    EXPECT_FALSE(cache.exists(String(at("absent/x").c_str())));
    // The missing directory is asked for twice but adds one to the count: its empty listing is
    // kept like that of any other directory.
    EXPECT_EQ(cache.contents(Location(at("absent").c_str())).count(), 0);
    EXPECT_EQ(raised(), Raised{}) << "what reading raised is dropped";
    EXPECT_EQ(cache.count(), 2);
}

TEST_F(FileOperations, LocationContentsLookUpAndSort)
{
    for (const char *name : {"b.c", "a"}) writeFile(name, "");
    LocationContents contents{Location(root_.c_str())};
    EXPECT_EQ(contents.count(), 2);
    // Location "x", name "b" and extension "c" make up "x/b.c". Only the last part, "b.c", is
    // looked up, so the directory named in the question does not matter; "b" without its extension
    // does not match.
    EXPECT_TRUE(contents.contains(PathName("x", "b", "c")));
    EXPECT_TRUE(contents.contains(String("elsewhere/a")));
    EXPECT_FALSE(contents.contains(String("b")));
    // Before this call no order may be relied on, since directories are not read in any fixed
    // order.
    contents.sort();
    EXPECT_EQ(contents.entry(0), "a");
    EXPECT_EQ(contents.entry(1), "b.c");

    LocationContents missing{Location(at("absent").c_str())};
    EXPECT_EQ(missing.count(), 0);
    // Just the system error is raised here, without the 11026 that Location::contents() adds.
    EXPECT_EQ(raised(), Raised{"SYSERR"});
}

TEST(SocketErrorText, KnownNumbersHaveTheirTexts)
{
    EXPECT_STREQ(socketErrorText(10047), "Address famaly not supported by protocol famaly");
    EXPECT_STREQ(socketErrorText(10004), "Interrupted system call");
    EXPECT_STREQ(socketErrorText(11004), "No data record of requested type");
    // A number without a text gives null, so callers have to test the result before they print it.
    EXPECT_EQ(socketErrorText(10000), nullptr);
    EXPECT_EQ(socketErrorText(11005), nullptr);
}

// A path that holds a zero byte would reach the system cut short, naming another file: here
// "victim" in place of "victim", a zero byte and ".txt". Every operation refuses it with 11030
// and a failure value, and the file of the shorter name is left alone.
TEST_F(FileOperations, APathWithAZeroByteIsRefusedBeforeItReachesTheSystem)
{
    writeFile("victim", "the user's file");
    ::chmod(at("victim").c_str(), 0644);
    // Built through a string_view, which carries its length; a plain C string would end at the
    // zero byte and lose what is being tested.
    const String cut(std::string_view(at("victim") + std::string(1, '\0') + ".txt"));
    // The length 8 counts the six letters, the zero byte and the x; without it the string would
    // end after "victim".
    const PathName file(Location(at("").c_str()), String(std::string_view(std::string("victim\0x", 8))), String());
    const Location directory(cut);
    const PathName elsewhere(at("elsewhere").c_str());
    const struct {
        const char *name;
        std::function<int()> operation;
    } cases[] = {
        {"create", [&] { return file.create(); }},
        {"touch", [&] { return file.touch(); }},
        {"copy from", [&] { return file.copy(elsewhere); }},
        {"copy onto", [&] { return elsewhere.copy(file); }},
        {"rename", [&] { return file.rename(elsewhere); }},
        {"remove", [&] { return file.remove(); }},
        {"mode", [&] { return file.mode(); }},
        {"set mode", [&] { return file.setMode(0); }},
        {"read only", [&] { return file.makeReadOnly(); }},
        {"write", [&] { return file.write("other"); }},
        {"read",
         [&] {
             String text;
             return file.read(text);
         }},
        {"exists", [&] { return directory.exists(); }},
        {"make", [&] { return directory.make(); }},
        {"make path", [&] { return directory.makePath(); }},
        {"directory mode", [&] { return directory.setMode(0); }},
        {"rename directory", [&] { return directory.rename(Location(at("d").c_str())); }},
        {"remove directory", [&] { return directory.removeAll(); }},
    };
    // Must exist before the loop: it is the source of "copy onto", and the target that "copy from"
    // and "rename" would overwrite if they were let through.
    writeFile("elsewhere", "other");
    for (const auto &one : cases) {
        // Adds the name of the case to a failure, since all of them share the same two checks.
        SCOPED_TRACE(one.name);
        EXPECT_EQ(one.operation(), -1);
        // A single 11030 with no system error beside it shows that the path was turned down before
        // any system call could fail on it.
        EXPECT_EQ(raised(), Raised{"11030"});
        dropMessages();
    }
    const FileStatus status(file);
    EXPECT_FALSE(status.valid);
    EXPECT_FALSE(status.exists);
    dropMessages();
    EXPECT_EQ(fileContents("victim"), "the user's file");
    EXPECT_EQ(fileContents("elsewhere"), "other");
    struct stat info {};
    ::stat(at("victim").c_str(), &info);
    // The mask drops the file type and keeps the permission bits. An unchanged 0644 shows that
    // neither setMode(0) nor makeReadOnly() got through to "victim".
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace pim
