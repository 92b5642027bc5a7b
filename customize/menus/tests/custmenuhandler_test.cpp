// The menu handler on an offscreen ".main": entries of the levels' "mnu" files made, placed,
// replaced in place, unregistered, the tool bar and the pop-up entries in menu order, and the
// entries that make nothing.

#include "customize/customizemessages.h"
#include "customize/menus/custbrmenuhandler.h"
#include "customize/menus/custcbmenuhandler.h"
#include "customize/modules/modulehandler.h"
#include "customize/menus/tests/menufixture.h"
#include "gui/menus/msmenubutton.h"
#include "gui/menus/mstoolbar.h"
#include "gui/tcl/kernel/guibinding.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pim {
namespace {

using namespace customizemessages;
using testing::eval;
using testing::MenuWorld;

// The last name parts of a menu's (or the bar's) entries, in order.
std::string entriesOf(const char *parent)
{
    // Splits each path at its dots and keeps the last part, so ".main.mb.file.menu.a" comes out as
    // "a". That is enough to compare the order, as siblings differ in this part.
    return eval(std::string("set names {}; foreach entry [") + parent +
                " entrySet] {lappend names [lindex [split $entry .] end]}; set names");
}

// The start of most files below: a bar button and its menu, to hang entries under. The names are
// relative to the menu bar, so ".file.menu" becomes ".main.mb.file.menu".
const char *fileMenu = "file {name .file type CustMenuBarButton objSpec {label File}}\n"
                       "filemenu {name .file.menu type CustMenu}\n";

// Tells whether the number is among the pending messages, whatever else is pending. Tests that
// allow no other message compare the whole list instead.
bool pending(int number)
{
    const std::vector<int> numbers = testing::pendingNumbers();
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// In the rows that name a sibling, c is written last and would stand last by its count, so any
// other place shows the attribute at work. A predecessor puts it right behind the sibling, an
// ancestor right before it, and with both given the ancestor wins.
TEST(CustMenuHandlerTest, EntriesArePlacedByPredecessorAncestorPreviousIndexOrCount)
{
    struct Row {
        const char *what;
        const char *entries;
        const char *expected;
    } const rows[] = {
        {"by count",
         "a {name .file.menu.a type CustMenuPushButton}\nb {name .file.menu.b type CustMenuPushButton}\n"
         "c {name .file.menu.c type CustMenuPushButton}",
         "a b c"},
        {"after a predecessor",
         "a {name .file.menu.a type CustMenuPushButton}\nb {name .file.menu.b type CustMenuPushButton}\n"
         "c {name .file.menu.c type CustMenuPushButton predecessor .a}",
         "a c b"},
        {"before an ancestor",
         "a {name .file.menu.a type CustMenuPushButton}\nb {name .file.menu.b type CustMenuPushButton}\n"
         "c {name .file.menu.c type CustMenuPushButton ancestor .a}",
         "c a b"},
        {"the ancestor decides over the predecessor",
         "a {name .file.menu.a type CustMenuPushButton}\nb {name .file.menu.b type CustMenuPushButton}\n"
         "c {name .file.menu.c type CustMenuPushButton predecessor .b ancestor .a}",
         "c a b"},
        {"siblings that do not exist",
         "a {name .file.menu.a type CustMenuPushButton}\n"
         "c {name .file.menu.c type CustMenuPushButton predecessor .x ancestor .y}",
         "a c"},
        {"separators count",
         "a {name .file.menu.a type CustMenuPushButton}\ns {name .file.menu.s type CustMenuSeparator}\n"
         "b {name .file.menu.b type CustMenuPushButton}",
         "a s b"},
    };
    // Each row gets a world of its own, so neither the files nor the menus of one row reach the
    // next.
    for (const Row &row : rows) {
        MenuWorld world;
        world.write("etc/browser.mnu", std::string(fileMenu) + row.entries);
        ModuleHandler modules;
        modules.load();
        CustBrMenuHandler menus({String("browser")}, &modules);
        EXPECT_EQ(entriesOf(".main.mb.file.menu"), row.expected) << row.what;
        // This holds for the row with the siblings .x and .y too: a sibling that does not exist is
        // passed over without a message, and the count decides.
        EXPECT_EQ(testing::pendingNumbers(), std::vector<int>{}) << row.what;
    }
}

// The help button is the first entry of the file, so its count alone would put it in front. It
// stays behind edit and view although both are placed after it.
TEST(CustMenuHandlerTest, AHelpButtonStaysLastWhateverItsCount)
{
    MenuWorld world;
    world.write("etc/browser.mnu", "help {name .help type CustMenuBarButton objSpec {label Help helpButton 1}}\n"
                                   "edit {name .edit type CustMenuBarButton objSpec {label Edit}}\n"
                                   "view {name .view type CustMenuBarButton objSpec {label View}}\n");
    ModuleHandler modules;
    modules.load();
    CustBrMenuHandler menus({String("browser")}, &modules);
    EXPECT_EQ(entriesOf(".main.mb"), "edit view help");
    EXPECT_EQ(eval(".main.mb.help helpButton 0; .main.mb helpEntry"), "");
    // The attribute can be written but not read: without a value the call is an error about the
    // number of arguments. Its state therefore has to be read through the bar's helpEntry.
    EXPECT_EQ(eval(".main.mb.help helpButton"),
              "error: ERROR [210023]: Wrong number of arguments for '.main.mb.help' 'helpButton'.");
}

// The project's file replaces an entry of the installation: at the replaced one's position,
// unless its own count among the siblings is smaller; leaving the project brings the first back.
TEST(CustMenuHandlerTest, ALevelChangeReplacesAnEntryInPlaceAndLeavingBringsItBack)
{
    // The first text announces a "mnu" file for the level billing, the second holds that file's
    // contents. The two belong together by their userData, 71 in both, and the name "browser" has
    // to match the handler's kind.
    MenuWorld world(R"({"level": "billing", "name": "browser", "type": "mnu", "userData": 71})",
                    R"({"userData": 71, "class": "CustomFileVersion", "text": )"
                    R"("file {name .file type CustMenuBarButton objSpec {label Invoices}} )"
                    R"(b {name .file.menu.b type CustMenuPushButton objSpec {label Book}}"})");
    world.write("etc/browser.mnu", std::string(fileMenu) +
                                       "a {name .file.menu.a type CustMenuPushButton objSpec {label A}}\n"
                                       "b {name .file.menu.b type CustMenuPushButton objSpec {label B}}\n"
                                       "c {name .file.menu.c type CustMenuPushButton objSpec {label C}}\n"
                                       "edit {name .edit type CustMenuBarButton objSpec {label Edit}}\n");
    ModuleHandler modules;
    modules.load();
    CustBrMenuHandler menus({String("browser")}, &modules);
    // Moving to another level does not touch the menus by itself; they follow when
    // setCurrentContext is called, so the two calls belong together in this order.
    ASSERT_EQ(MenuWorld::moveTo("/ACME/billing"), 0);
    ASSERT_EQ(menus.setCurrentContext(), 0) << testing::pendingNumbers().size();
    // The project's b takes the second place of the installation's b, between a and c, and does
    // not go to the end of the menu.
    EXPECT_EQ(eval(".main.mb.file.menu.b label"), "Book");
    EXPECT_EQ(entriesOf(".main.mb.file.menu"), "a b c");
    // The replaced bar button took its menu along, which is made again under the new one.
    EXPECT_EQ(eval(".main.mb.file label"), "Invoices");
    // The new bar button also stands where the old one stood, before edit, although it was made
    // after edit.
    EXPECT_EQ(entriesOf(".main.mb"), "file edit");
    // Back at the upper level, the replaced entries are made again from the installation's file,
    // with their old labels and in their old places.
    ASSERT_EQ(MenuWorld::moveTo("/ACME"), 0);
    ASSERT_EQ(menus.setCurrentContext(), 0);
    EXPECT_EQ(eval(".main.mb.file.menu.b label"), "B");
    EXPECT_EQ(eval(".main.mb.file label"), "File");
    EXPECT_EQ(entriesOf(".main.mb.file.menu"), "a b c");
}

// The project's entry leaves the tool bar with the project's level, and the entry of the
// installation stays.
TEST(CustMenuHandlerTest, LeavingALevelTakesItsToolBarEntriesOut)
{
    // The project's file has neither a bar button nor a menu; its b hangs under the menu that the
    // installation's file makes. Leaving the level must therefore take out b alone.
    MenuWorld world(R"({"level": "billing", "name": "browser", "type": "mnu", "userData": 71})",
                    R"({"userData": 71, "class": "CustomFileVersion", "text": )"
                    R"("b {name .file.menu.b type CustMenuPushButton inToolBar 1 objSpec {label Book}}"})");
    world.write("etc/browser.mnu", std::string(fileMenu) +
                                       "a {name .file.menu.a type CustMenuPushButton inToolBar 1 objSpec {label A}}\n");
    ModuleHandler modules;
    modules.load();
    CustBrMenuHandler menus({String("browser")}, &modules);
    ASSERT_EQ(MenuWorld::moveTo("/ACME/billing"), 0);
    ASSERT_EQ(menus.setCurrentContext(), 0);
    // Inside the project the bar shows the entries of both files, in the order of the menu.
    EXPECT_EQ(eval(".main.tools entrySet"), ".main.mb.file.menu.a .main.mb.file.menu.b");
    ASSERT_EQ(MenuWorld::moveTo("/ACME"), 0);
    ASSERT_EQ(menus.setCurrentContext(), 0);
    // The path of b must no longer be listed here, since its entry went with the project's level.
    EXPECT_EQ(eval(".main.tools entrySet"), ".main.mb.file.menu.a");
}

// As plain text ".edit" is also the start of ".editor", so removing by a common beginning would
// take the wrong menu too. What goes is edit with all below its path, here the menu and undo,
// while editor keeps its own menu.
TEST(CustMenuHandlerTest, UnregisteringABarButtonTakesItsMenuButNotItsNamesakes)
{
    MenuWorld world;
    world.write("etc/browser.mnu", "edit {name .edit type CustMenuBarButton}\nmenu {name .edit.menu type CustMenu}\n"
                                   "undo {name .edit.menu.undo type CustMenuPushButton}\n"
                                   "editor {name .editor type CustMenuBarButton}\n"
                                   "emenu {name .editor.menu type CustMenu}\n"
                                   "open {name .editor.menu.open type CustMenuPushButton}\n"
                                   "cut {name .editor.menu.cut type CustMenuPushButton}\n");
    // The keys x and y occur nowhere in the installation's file, so the entries to remove are
    // found by their names. The second line takes a single entry out of a menu and leaves its
    // neighbour open.
    world.writeHome("dudoz/browser.mnu", "x {name .edit type CustMenuBarButton unregister 1}\n"
                                         "y {name .editor.menu.cut type CustMenuPushButton unregister 1}\n");
    ModuleHandler modules;
    modules.load();
    CustBrMenuHandler menus({String("browser")}, &modules);
    EXPECT_EQ(entriesOf(".main.mb"), "editor");
    EXPECT_EQ(eval("isCommand .main.mb.edit.menu.undo"), "0");
    EXPECT_EQ(entriesOf(".main.mb.editor.menu"), "open");
}

// The tool bar lists the entries in menu order, with one SEPARATOR where the menu changes, here
// between open and cut. The menu's own separator and the cascade button do not appear, although
// they ask for it with inToolBar 1.
TEST(CustMenuHandlerTest, TheToolBarGroupsByMenuAndIsSetOnlyWhenItChanges)
{
    MenuWorld world;
    world.write(
        "etc/browser.mnu",
        std::string(fileMenu) +
            "new {name .file.menu.new type CustMenuPushButton inToolBar 1 objSpec {label New toolBarPixmap filenew}}\n"
            "open {name .file.menu.open type CustMenuPushButton inToolBar 1 objSpec {label Open toolBarPixmap "
            "fileopen}}\n"
            "sep {name .file.menu.sep type CustMenuSeparator inToolBar 1}\n"
            "recent {name .file.menu.recent type CustCascadeButton inToolBar 1}\n"
            "edit {name .edit type CustMenuBarButton}\nemenu {name .edit.menu type CustMenu}\n"
            "cut {name .edit.menu.cut type CustMenuPushButton inToolBar 1 objSpec {label Cut toolBarPixmap cut}}\n");
    ModuleHandler modules;
    modules.load();
    CustBrMenuHandler menus({String("browser")}, &modules);
    EXPECT_EQ(eval(".main.tools entrySet"), "") << "not before the first level change";
    EXPECT_EQ(menus.levelChanged(), 0);
    EXPECT_EQ(eval(".main.tools entrySet"),
              ".main.mb.file.menu.new .main.mb.file.menu.open SEPARATOR .main.mb.edit.menu.cut");
    // The same entries again: the tool bar keeps its buttons.
    eval(".main.tools entrySet {}");
    // Puts back by script exactly the list the handler had set, so that its next pass finds
    // nothing to change.
    eval(".main.tools entrySet {.main.mb.file.menu.new .main.mb.file.menu.open SEPARATOR .main.mb.edit.menu.cut}");
    auto *toolBar = toolkitPart<MsToolBar>(TclObject::find(".main.tools", 0));
    // Remembers the action behind one button, found by the command id of its menu entry. The
    // comparison below is by pointer, so a button that was made anew with the same look would not
    // pass as the old one.
    QAction *button =
        toolBar->buttonOf(toolkitPart<MsMenuButton>(TclObject::find(".main.mb.file.menu.new", 0))->commandId());
    EXPECT_EQ(menus.levelChanged(), 0);
    EXPECT_EQ(toolBar->buttonOf(toolkitPart<MsMenuButton>(TclObject::find(".main.mb.file.menu.new", 0))->commandId()),
              button);
}

// The expected list has 61 names: the sixty of the file menu, e0 to e59, and then the one of the
// view menu, which stands later in the bar.
TEST(CustMenuHandlerTest, PopUpEntriesComeInMenuOrderAlsoPastFortyEightEntries)
{
    MenuWorld world;
    // The entry e59 is written first and names no sibling. Each later one names the entry before
    // it in the file as its ancestor: e58 goes before e59, e57 before e58, until e0 stands at the
    // top.
    std::string entries = fileMenu;
    // Written in reverse: the menu places them by count, the list follows the menu.
    for (int i = 59; i >= 0; --i)
        entries += "e" + std::to_string(i) + " {name .file.menu.e" + std::to_string(i) +
                   " type CustMenuPushButton inPopUpMenu 1" + (i < 59 ? " ancestor .e" + std::to_string(i + 1) : "") +
                   "}\n";
    // The ancestor .x does not exist in this menu, so the entry is placed by its count. The list
    // goes through the menus in the order of the bar, which makes it the last one.
    entries += "view {name .view type CustMenuBarButton}\nvmenu {name .view.menu type CustMenu}\n"
               "first {name .view.menu.first type CustMenuPushButton inPopUpMenu 1 ancestor .x}\n";
    world.write("etc/browser.mnu", entries);
    ModuleHandler modules;
    modules.load();
    CustBrMenuHandler menus({String("browser")}, &modules);
    std::vector<std::string> names;
    for (TclObject *entry : menus.popUpEntries()) names.emplace_back(entry->getName());
    // Has to stop the test on a wrong size, because the lines below index the list up to 60.
    ASSERT_EQ(names.size(), 61u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(names[std::size_t(i)], ".main.mb.file.menu.e" + std::to_string(i));
    EXPECT_EQ(names[60], ".main.mb.view.menu.first");
}

// Each row puts one entry that cannot be made between two good ones, keep and last. The failure is
// expected to cost that entry alone. In the row with the failing attribute the class and the name
// are fine and only the value "many" is refused, yet no half-configured entry may stay behind.
TEST(CustMenuHandlerTest, EntriesThatMakeNothingLeaveTheirMessagesAndTheRestStands)
{
    struct Row {
        const char *what;
        const char *entry;
        int number;
    } const rows[] = {
        {"a class of another family", "x {name .file.menu.x type MenuPushButton}", noSpecClass},
        {"a window class", "x {name .file.menu.x type MainWindow}", noSpecClass},
        {"a failing constructor", "x {name .nobar.menu.x type CustMenuPushButton}", 0},
        {"a radio button without its arbiter", "x {name .file.menu.x type CustMenuRadioButton arbiter none}",
         radioButtonNotMade},
        {"a malformed objSpec", "x {name .file.menu.x type CustMenuPushButton objSpec {label}}", badObjectSpec},
        {"a failing attribute", "x {name .file.menu.x type CustMenuPushButton objSpec {index many}}", 210048},
        {"a script's object of the name", "x {name .file.menu.mine type CustMenuPushButton}", nameOfScriptObject},
    };
    for (const Row &row : rows) {
        MenuWorld world;
        // The bar button, the menu and the separator belong to a script and exist before the
        // handler. The file's entries hang under this menu, and the last row wants the name of the
        // separator, which has to keep its object.
        eval("CustMenuBarButton new .main.mb.file; CustMenu new .main.mb.file.menu; "
             "MenuSeparator new .main.mb.file.menu.mine");
        world.write("etc/browser.mnu", std::string("keep {name .file.menu.keep type CustMenuPushButton}\n") +
                                           row.entry + "\nlast {name .file.menu.last type CustMenuPushButton}\n");
        ModuleHandler modules;
        modules.load();
        // Drops earlier messages, so that those found below come from making the menus.
        ExceptionHandler::current()->clear();
        CustBrMenuHandler menus({String("browser")}, &modules);
        // A number has to be among the pending ones, while 0 asks for none at all: the constructor
        // that fails for want of its parent .nobar leaves nothing pending.
        if (row.number)
            EXPECT_TRUE(pending(row.number)) << row.what;
        else
            EXPECT_EQ(testing::pendingNumbers(), std::vector<int>{}) << row.what;
        EXPECT_EQ(eval("isCommand .main.mb.file.menu.x"), "0") << row.what;
        // The entry last comes after the bad one in the file, so its existence shows that the
        // handler went on.
        EXPECT_EQ(eval("isCommand .main.mb.file.menu.last"), "1") << row.what;
        EXPECT_EQ(eval(".main.mb.file.menu.mine objType"), "MenuSeparator") << row.what;
        ExceptionHandler::current()->clear();
    }
}

// A handler removes what it made itself. The script's bar button stands in the same bar and must
// outlive it.
TEST(CustMenuHandlerTest, ADeletedHandlerTakesItsMenusAndLeavesAScriptsObjects)
{
    MenuWorld world;
    world.write("etc/browser.mnu", std::string(fileMenu) + "a {name .file.menu.a type CustMenuPushButton}\n");
    eval("MenuBarButton new .main.mb.own");
    ModuleHandler modules;
    modules.load();
    {
        // The handler lives only in this block, so that its destructor runs while the main window,
        // the modules and the script's button are still there to be looked at.
        CustBrMenuHandler menus({String("browser")}, &modules);
        // Placed by its count among the entries of the file, before the script's.
        EXPECT_EQ(entriesOf(".main.mb"), "file own");
    }
    // The handler's bar button is gone from the list and its entry a is gone as a command, while
    // own is left.
    EXPECT_EQ(entriesOf(".main.mb"), "own");
    EXPECT_EQ(eval("isCommand .main.mb.file.menu.a"), "0");
}

// A handler made without a main window can still be used: it leaves noSuchObject pending, and its
// calls return instead of failing on the absent window.
TEST(CustMenuHandlerTest, AHandlerWithoutMainWindowPrefixesNothingAndHasNoToolBar)
{
    MenuWorld world;
    // The window has to go before the handler is made, because the handler looks it up in its
    // constructor.
    eval(".main delete");
    world.write("etc/browser.mnu", "m {name .m type CustMenuBarButton}");
    ModuleHandler modules;
    modules.load();
    ExceptionHandler::current()->clear();
    CustCBMenuHandler menus({String("browser")}, &modules);
    EXPECT_TRUE(pending(noSuchObject));
    ExceptionHandler::current()->clear();
    EXPECT_EQ(menus.menuBarPath(), "");
    // The absent tool bar is no error for a level change, but the selection is read from the main
    // window, so the next call has to return 1.
    EXPECT_EQ(menus.levelChanged(), 0);
    EXPECT_EQ(menus.selectionChanged(), 1);
    ExceptionHandler::current()->clear();
}

}  // namespace
}  // namespace pim
