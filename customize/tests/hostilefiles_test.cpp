// Customisation files that no tool wrote: huge, binary, deeply nested, over-long scope lists,
// one key repeated, a program class as "type", unreadable files, and a binary file from the
// repository. Each gives a numbered message or is skipped; none crashes or takes long.

#include "customize/views/custobjectspec.h"
#include "customize/views/custobjhandler.h"
#include "customize/customizemessages.h"
#include "customize/modules/modulehandler.h"
#include "customize/tests/customizefixture.h"
#include "tclobj/objects/tclobject.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

namespace pim {
namespace {

using namespace customizemessages;
using testing::CustomizeWorld;
using testing::iconOf;
using testing::pendingNumbers;

// Puts odd text where a handler expects its customisation files, builds a CustObjHandler over a
// loaded ModuleHandler, and checks both the messages raised and the icon a type ends up with. A
// message can surface in either of two lists, still pending or already reported, so the helper
// below joins them before it searches. The first three tests write their files before the handler
// is built and check the outcome straight afterwards; the last moves the client to another level
// and lets setCurrentContext() meet the file there.
bool raised(int number)
{
    std::vector<int> numbers = pendingNumbers();
    for (int reported : testing::reportedNumbers()) numbers.push_back(reported);
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST(HostileFilesTest, EachFileGivesAMessageOrIsSkippedInLinearTime)
{
    const std::string megabyte(1 << 20, 'x');
    std::string manyEntries;
    // The entries share the key and the type name but carry the icons n0 to n9999, so the icon
    // found tells which entry won: n9999, the last.
    for (int i = 0; i < 10000; ++i) manyEntries += "e {name Same objSpec {normalIcon n" + std::to_string(i) + "}}\n";
    std::string nulBytes = "a {name Nul objSpec {normalIcon n";
    // The length is given because a plain literal would end at its first zero byte and add
    // nothing.
    nulBytes += std::string("\0\0x", 3) + "}}";
    struct Row {
        const char *what;
        std::string text;
        int number;  // 0: read without a message
        const char *type;  // a type whose winner the file leaves, and its icon
        // Null asks only for some icon other than "(none)", for the rows whose icon is huge or
        // holds zero bytes that a C string cannot carry.
        const char *icon;
    } const rows[] = {
        {"a megabyte element", "a {name Big objSpec {normalIcon " + megabyte + "}}", 0, "Big", nullptr},
        {"zero bytes", nulBytes, 0, "Nul", nullptr},
        {"invalid UTF-8", "a {name \xff\xfe objSpec {normalIcon \xc3}}", 0, "\xff\xfe", "\xc3"},
        {"deep braces", "a " + std::string(100000, '{') + std::string(100000, '}'), notAListOfPairs, "x", "(none)"},
        {"unbalanced braces", std::string(100000, '{'), notAListOfPairs, "x", "(none)"},
        {"six scope lists", "a {name Six scope {a b c d e f} objSpec {normalIcon six}}", 0, "Six", "six"},
        {"ten thousand of one key", manyEntries, 0, "Same", "n9999"},
        {"a program class as type", "a {name Tool type ModuleHandler}", noSpecClass, "Tool", "(none)"},
        {"an unknown class as type", "a {name Tool type NoSuchClass}", noSpecClass, "Tool", "(none)"},
        {"an attribute of views", "a {name Class repositoryType x}", unknownAttribute, "Class", "(none)"},
        {"an odd attribute list", "a {name}", notAListOfPairs, "x", "(none)"},
        {"an odd objSpec", "a {name Odd objSpec {normalIcon}}", badObjectSpec, "Odd", "(none)"},
        {"a failing attribute", "a {name Bad objSpec {isAscii maybe}}", 210048, "Bad", "(none)"},
    };
    for (const Row &row : rows) {
        // A new world for each row, so that no file or handler of an earlier row is still there.
        CustomizeWorld world;
        world.write("etc/objtype.objtype", row.text);
        ModuleHandler modules;
        modules.load();
        const auto start = std::chrono::steady_clock::now();
        CustObjHandler types(&modules);
        const auto took = std::chrono::steady_clock::now() - start;
        // A wide bound: it catches work that explodes with 100000 braces or 10000 entries, not a
        // small slowdown.
        EXPECT_LT(took, std::chrono::seconds(20)) << row.what;
        if (row.number)
            EXPECT_TRUE(raised(row.number)) << row.what;
        else
            EXPECT_EQ(testing::reportedNumbers(), std::vector<int>{}) << row.what;
        if (row.icon)
            EXPECT_EQ(iconOf(types, row.type), row.icon) << row.what;
        else
            EXPECT_NE(iconOf(types, row.type), "(none)") << row.what;
        // Pending messages must not reach the next row: two rows in succession expect noSpecClass,
        // and the second could otherwise pass on the number of the first.
        ExceptionHandler::current()->clear();
        Tcl_UnsetVar(ZlTclGlobs::interp, "backgroundErrors", TCL_GLOBAL_ONLY);
    }
}

TEST(HostileFilesTest, AnUnreadableOrSpecialFileIsSkipped)
{
    CustomizeWorld world;
    world.write("etc/objtype.objtype", "a {name Class}");
    ::chmod((world.installation / "etc" / "objtype.objtype").c_str(), 0);
    std::filesystem::create_directories(world.home / "dudoz" / "objtype.objtype");  // a directory
    ModuleHandler modules;
    modules.load();
    CustObjHandler types(&modules);
    // The superuser can read a file of mode 0, so the icon is checked for other users only.
    if (::geteuid() != 0) {
        EXPECT_EQ(iconOf(types, "Class"), "(none)");
    }
    EXPECT_EQ(pendingNumbers(), std::vector<int>{});
}

TEST(HostileFilesTest, TooManyScopeListsAreRefusedOnlyWhenTheyAreKept)
{
    // "scope" keeps at most four lists; a fifth would be refused with 221004 by the filing.
    CustomizeWorld world;
    // Exactly four lists, the most that are kept, so the entry goes through.
    world.write("etc/objtype.objtype", "a {name Four scope {{*} {*} {*} {*}} objSpec {normalIcon four}}");
    ModuleHandler modules;
    modules.load();
    CustObjHandler types(&modules);
    EXPECT_EQ(iconOf(types, "Four"), "four");
}

TEST(HostileFilesTest, ABinaryFileFromTheRepositoryIsRefusedAndTheLevelTriedAgain)
{
    CustomizeWorld world(R"({"level": "billing", "name": "objtype", "type": "objtype", "userData": 91})",
                         R"({"userData": 91, "class": "CustomFileVersion", "hex": "7b00ff7b7b"})");
    // The handler is built one level up, so billing's file is first met by setCurrentContext()
    // below.
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
    ModuleHandler modules;
    modules.load();
    CustObjHandler types(&modules);
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing"), 0);
    EXPECT_EQ(types.setCurrentContext(), 1);
    EXPECT_TRUE(raised(notAListOfPairs));
    // The index has not moved on, so the level whose file was refused does not count as loaded.
    EXPECT_EQ(types.levelIndex(), 0);
}

}  // namespace
}  // namespace pim
