// Level paths: the text forms they parse and print, and the operations with the messages of
// positions outside the path.

#include "repository/content/levelpath.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using wire::raisedNumbers;

// Collects the names through the public interface. Positions count from 1 up to and including
// depth(); position 0 would raise a message and disturb the checks on raised numbers.
std::vector<std::string> namesOf(const LevelPath &path)
{
    std::vector<std::string> names;
    for (int position = 1; position <= path.depth(); ++position) names.emplace_back(path.nameAt(position).view());
    return names;
}

// Returns the whole text of the newest message, in which the callers search for the argument. At
// least one message must have been raised, since the index is count() - 1.
std::string lastArgument()
{
    ExceptionHandler *handler = ExceptionHandler::current();
    const Message &message = handler->at(handler->count() - 1);
    return std::string(message.text().view());
}

struct LevelPathTest : ::testing::Test, wire::ClearMessages {};

// A path begins at the first slash, and what stands before it is dropped: x/a/b gives a and b.
// Each slash opens a name, which may be empty, so a trailing slash adds an empty one. Six names
// are the limit and the sixth takes the rest of the text, slashes included: /1/2/3/4/5/6/7 ends in
// 6/7.
TEST_F(LevelPathTest, ParsesEachTextIntoItsNames)
{
    struct Case {
        const char *text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", {}},
        {"/", {""}},
        {"//", {"", ""}},
        {"/a/", {"a", ""}},
        {"/a/b", {"a", "b"}},
        {"x/a/b", {"a", "b"}},
        {"/1/2/3/4/5/6/7", {"1", "2", "3", "4", "5", "6/7"}},
        {"/C/P/cfg:2/ph.Analysis", {"C", "P", "cfg:2", "ph.Analysis"}},
        {"/a b/\"q\"/{c}", {"a b", "\"q\"", "{c}"}},
    };
    for (const Case &c : cases) {
        const LevelPath path{String(c.text)};
        EXPECT_EQ(namesOf(path), c.names) << c.text;
    }
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(LevelPathTest, ATextWithoutSlashIsRefusedAndTheOldPathStays)
{
    // The path holds something before the refused text arrives, so the test can tell a path that
    // was kept from one that was emptied.
    LevelPath path(String("/a/b"));
    EXPECT_EQ(path.parse(String("abc")), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{115002});
    EXPECT_NE(lastArgument().find("abc"), std::string::npos);
    EXPECT_EQ(path.asString(), String("/a/b"));
    // The constructor has no result to return, so a refused text shows only as an empty path and a
    // raised message.
    EXPECT_EQ(LevelPath(String("abc")).depth(), 0);
}

// The texts include the empty path and one with a trailing slash, the two forms that are easily
// lost when names are joined again.
TEST_F(LevelPathTest, PrintsTheTextFormThatParsesBack)
{
    for (const char *text : {"", "/a", "/a/", "/a/b/c/d/e/f", "/C/P/cfg:2/ph.Analysis/sys.Sub/a:b.cad"}) {
        const LevelPath path{String(text)};
        EXPECT_EQ(std::string(path.asString().view()), text);
        EXPECT_EQ(std::string(String(path).view()), text);
        EXPECT_EQ(LevelPath(path.asString()), path);
    }
}

// Comparison works on the printed text, not on the number of names.
TEST_F(LevelPathTest, PathsAreEqualWhenTheirTextsAre)
{
    LevelPath oneLevel;
    // append does not split its argument. This path has one name, a/b, yet it prints as /a/b and
    // so equals a path of two names.
    oneLevel.append(String("a/b"));
    EXPECT_TRUE(oneLevel == LevelPath(String("/a/b")));
    EXPECT_EQ(LevelPath(String("/a")).compare(LevelPath(String("/b"))) < 0, true);
    EXPECT_EQ(LevelPath(String("/b")).compare(LevelPath(String("/a/c"))) > 0, true);
    EXPECT_TRUE(LevelPath(String("/a")) != LevelPath(String("/a/")));
}

// Runs one operation per row from a given start and compares the result, the path afterwards and
// the messages raised. A failed operation must leave the path as it was.
TEST_F(LevelPathTest, OperationsAndTheMessagesOfPositionsOutsideThePath)
{
    // The operations are lambdas without captures, which convert to the plain function pointer.
    // Results that are not an int are turned into one, such as the depth of a returned path. An
    // empty argument means that no message text is checked.
    struct Case {
        const char *what;
        int (*run)(LevelPath &);
        const char *start;
        int result;
        const char *after;
        std::vector<int> raised;
        const char *argument;  // in the message's text
    };
    // Messages about a position name the kind that belongs there: position 3 of a two-name path is
    // reported as ConfigVersion, while 0 and 7, and the tail of an empty path, are reported as
    // Invalid.
    const Case cases[] = {
        {"append to depth 5",
         [](LevelPath &p) { return p.append(String("f")); },
         "/a/b/c/d/e",
         0,
         "/a/b/c/d/e/f",
         {},
         ""},
        {"append a seventh name",
         [](LevelPath &p) { return p.append(String("g")); },
         "/a/b/c/d/e/f",
         -1,
         "/a/b/c/d/e/f",
         {115005},
         "g"},
        {"remove the tail", [](LevelPath &p) { return p.removeTail(); }, "/a/b", 0, "/a", {}, ""},
        {"remove the tail of the empty path", [](LevelPath &p) { return p.removeTail(); }, "", -1, "", {115004}, ""},
        {"change at 2", [](LevelPath &p) { return p.changeAt(2, String("x")); }, "/a/b", 0, "/a/x", {}, ""},
        {"change at 3 of depth 2",
         [](LevelPath &p) { return p.changeAt(3, String("x")); },
         "/a/b",
         -1,
         "/a/b",
         {115009},
         "ConfigVersion"},
        {"change at 7",
         [](LevelPath &p) { return p.changeAt(7, String("x")); },
         "/a/b",
         -1,
         "/a/b",
         {115009},
         "Invalid"},
        {"name at 0", [](LevelPath &p) { return int(p.nameAt(0).length()); }, "/a", 0, "/a", {115009}, "Invalid"},
        {"change the tail", [](LevelPath &p) { return p.changeTail(String("z")).depth(); }, "/a/b", 2, "/a/z", {}, ""},
        {"change the tail of the empty path",
         [](LevelPath &p) { return p.changeTail(String("z")).depth(); },
         "",
         0,
         "",
         {115009},
         "Invalid"},
        {"clear, then append",
         [](LevelPath &p) {
             // After clear the next append fills position 1 again, so only /n remains of /a/b/c.
             p.clear();
             return p.append(String("n"));
         },
         "/a/b/c",
         0,
         "/n",
         {},
         ""},
        {"add with +=", [](LevelPath &p) { return (p += String("c")).depth(); }, "/a/b", 3, "/a/b/c", {}, ""},
    };
    for (const Case &c : cases) {
        // The rows share one test, so messages left by an earlier row would otherwise count
        // against this one.
        ExceptionHandler::current()->clear();
        LevelPath path{String(c.start)};
        EXPECT_EQ(c.run(path), c.result) << c.what;
        EXPECT_EQ(std::string(path.asString().view()), c.after) << c.what;
        EXPECT_EQ(raisedNumbers(), c.raised) << c.what;
        if (*c.argument) {
            EXPECT_NE(lastArgument().find(c.argument), std::string::npos) << c.what << ": " << lastArgument();
        }
    }
}

// Both functions work on a const path and return a new one. A prefix longer than the path is the
// whole path and raises nothing, whereas the parent of an empty path raises the same message as
// removing its tail.
TEST_F(LevelPathTest, ParentAndPrefixAreCopies)
{
    const LevelPath path(String("/a/b/c/d"));
    EXPECT_EQ(path.parent().asString(), String("/a/b/c"));
    EXPECT_EQ(path.prefix(2).asString(), String("/a/b"));
    EXPECT_EQ(path.prefix(9), path);
    EXPECT_EQ(path.prefix(0).depth(), 0);
    EXPECT_TRUE(raisedNumbers().empty());
    EXPECT_EQ(LevelPath().parent().depth(), 0);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{115004});
}

// Checks the kinds for positions 1 to 6 and the two positions just outside, 0 and 7. The index
// into the array is the position itself, so the order of the entries matters.
TEST_F(LevelPathTest, KindNamesOfEveryPosition)
{
    const char *expected[] = {"Invalid",      "Corporate",     "Project",     "ConfigVersion",
                              "PhaseVersion", "SystemVersion", "FileVersion", "Invalid"};
    for (int position = 0; position <= 7; ++position)
        EXPECT_EQ(std::string(LevelPath::levelKindName(position).view()), expected[position]);
    EXPECT_EQ(LevelPath::levelKindName(-1), String("Invalid"));
}

}  // namespace
}  // namespace pim
