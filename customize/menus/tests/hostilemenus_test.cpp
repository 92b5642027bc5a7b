// "mnu" files that no tool wrote: megabytes, zero bytes, invalid UTF-8, deep braces, unreadable
// files, ten thousand entries in one menu and a name of ten thousand components. Each gives a
// numbered message or is made as data; none crashes or takes long.

#include "customize/customizemessages.h"
#include "customize/menus/custbrmenuhandler.h"
#include "customize/menus/tests/menufixture.h"
#include "customize/modules/modulehandler.h"
#include "gui/menus/msmenu.h"
#include "gui/tcl/kernel/guibinding.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

namespace pim {
namespace {

using namespace customizemessages;
using testing::eval;
using testing::MenuWorld;

// Written before the text under test, so that its entry has a menu to stand in.
const char *toolFileMenu = "file {name .file type CustMenuBarButton}\nmenu {name .file.menu type CustMenu}\n";

// Joins the messages still pending with those already reported, pending ones first. A test can
// then ask for a number without knowing which of the two ways it took.
std::vector<int> allNumbers()
{
    std::vector<int> numbers = testing::pendingNumbers();
    for (int reported : testing::reportedNumbers()) numbers.push_back(reported);
    return numbers;
}

// The rows are of two kinds. Odd contents in a well-formed list are data: the entry is made and no
// message comes. A text that breaks the list, or asks for an unknown attribute or an unsuitable
// class, has to give its own number.
TEST(HostileMenusTest, EachFileGivesAMessageOrIsMadeAsData)
{
    std::string nulBytes = "a {name .file.menu.n type CustMenuPushButton objSpec {label n";
    // The length 3 is needed: without it the string would end at the first zero byte and the row
    // would test nothing. The label becomes n, two zero bytes and x.
    nulBytes += std::string("\0\0x", 3) + "}}";
    struct Row {
        const char *what;
        std::string text;
        int number;  // 0: read without a message
        const char *made;  // an entry the file leaves, or null
    } const rows[] = {
        {"a megabyte label",
         "a {name .file.menu.big type CustMenuPushButton objSpec {label " + std::string(1 << 20, 'x') + "}}", 0,
         ".main.mb.file.menu.big"},
        {"zero bytes", nulBytes, 0, ".main.mb.file.menu.n"},
        {"invalid UTF-8", "a {name .file.menu.\xff\xfe type CustMenuPushButton objSpec {label \xc3}}", 0,
         ".main.mb.file.menu.\xff\xfe"},
        {"deep braces", "a " + std::string(100000, '{') + std::string(100000, '}'), notAListOfPairs, nullptr},
        {"unbalanced braces", std::string(100000, '{'), notAListOfPairs, nullptr},
        {"a number that is none", "a {name .file.menu.x type CustMenuPushButton inToolBar yes}", notAListOfPairs,
         nullptr},
        {"an attribute of no entry", "a {name .file.menu.x type CustMenuPushButton repositoryType x}", unknownAttribute,
         nullptr},
        {"a program class", "a {name .file.menu.x type ModuleHandler}", noSpecClass, nullptr},
    };
    for (const Row &row : rows) {
        MenuWorld world;
        world.write("etc/tool.mnu", std::string(toolFileMenu) + row.text);
        ModuleHandler modules;
        modules.load();
        ExceptionHandler::current()->clear();
        // Measures with the steady clock, which changes of the system time do not move. The bound
        // is wide, meant for effort that grows out of proportion and not for small differences
        // between machines. It is checked once the constructor has returned.
        const auto start = std::chrono::steady_clock::now();
        CustBrMenuHandler menus({String("tool")}, &modules);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << row.what;
        const std::vector<int> numbers = allNumbers();
        // Further messages may stand beside the expected number, but a row with 0 allows none.
        if (row.number) {
            EXPECT_NE(std::find(numbers.begin(), numbers.end(), row.number), numbers.end()) << row.what;
        } else {
            EXPECT_EQ(numbers, std::vector<int>{}) << row.what;
        }
        if (row.made) {
            // Looks the entry up by the same bytes the file holds. For the invalid UTF-8 row this
            // shows that \xff\xfe stayed in the name unchanged.
            EXPECT_NE(TclObject::find(row.made, 0), nullptr) << row.what;
        }
        ExceptionHandler::current()->clear();
    }
}

TEST(HostileMenusTest, AnUnreadableFileIsReportedAndTheOthersRead)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    MenuWorld world;
    world.write("etc/tool.mnu", toolFileMenu);
    world.writeHome("dudoz/tool.mnu", "x {name .x type CustMenuBarButton}");
    // Takes all permissions from the file in the home directory, while the installation's file of
    // the same kind stays readable.
    chmod((world.home / "dudoz" / "tool.mnu").c_str(), 0);
    ModuleHandler modules;
    modules.load();
    CustBrMenuHandler menus({String("tool")}, &modules);
    const std::vector<int> numbers = allNumbers();
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), fileNotReadable), numbers.end());
    // This menu comes from the installation's file, so it shows that one unreadable file does not
    // keep the other from being used.
    EXPECT_EQ(eval("isCommand .main.mb.file.menu"), "1");
    ExceptionHandler::current()->clear();
}

TEST(HostileMenusTest, TenThousandEntriesStandInFileOrderAndALongNameMakesNothing)
{
    MenuWorld world;
    std::string entries = toolFileMenu;
    for (int i = 0; i < 10000; ++i)
        entries += "e" + std::to_string(i) + " {name .file.menu.e" + std::to_string(i) +
                   " type CustMenuPushButton inPopUpMenu 1}\n";
    // Builds ".file" followed by ten thousand times ".c". The parents along this path do not
    // exist, so the entry cannot be made, and although it asks for the pop-up menu it must not
    // appear in the count of 10000 below.
    std::string deep = ".file";
    for (int i = 0; i < 10000; ++i) deep += ".c";
    entries += "deep {name " + deep + " type CustMenuPushButton inPopUpMenu 1}\n";
    world.write("etc/tool.mnu", entries);
    ModuleHandler modules;
    modules.load();
    ExceptionHandler::current()->clear();
    const auto start = std::chrono::steady_clock::now();
    CustBrMenuHandler menus({String("tool")}, &modules);
    // Collected before the time is taken, so the bound covers both making the menus and listing
    // the pop-up entries.
    const std::vector<TclObject *> popUp = menus.popUpEntries();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    auto *menu = toolkitPart<MsMenu>(TclObject::find(".main.mb.file.menu", 0));
    ASSERT_EQ(menu->entries().count(), 10000);
    ASSERT_EQ(popUp.size(), 10000u);
    // Compares samples from the start, the middle and the end by index, in the menu and in the
    // pop-up list. Both must have the entry of the same number there, so a lost, doubled or
    // swapped entry before a sample shows up as a shift.
    for (int i : {0, 48, 49, 2500, 9999}) {
        EXPECT_EQ(std::string(tclNameOf(menu->entries().at(i))), ".main.mb.file.menu.e" + std::to_string(i));
        EXPECT_EQ(std::string(popUp[std::size_t(i)]->getName()), ".main.mb.file.menu.e" + std::to_string(i));
    }
    ExceptionHandler::current()->clear();
}

}  // namespace
}  // namespace pim
