// The context handlers keep the customised entries' sensitivity in step with the selection,
// the level and the editor area; scripts run meanwhile may delete what the handlers hold.

#include "customize/customizemessages.h"
#include "customize/menus/custbrmenuhandler.h"
#include "customize/menus/custcbmenuhandler.h"
#include "customize/menus/custedmenuhandler.h"
#include "customize/menus/tests/menufixture.h"
#include "customize/modules/modulehandler.h"
#include "diagram/editor/editorarea.h"
#include "gui/tcl/kernel/guibinding.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace pim {
namespace {

using namespace customizemessages;
using testing::eval;
using testing::MenuWorld;

// The entries e0 (selCount 0), e1 ("1"), e2 ("many"), e3 (any), each on selection changes.
const char *countEntries =
    "file {name .file type CustMenuBarButton}\nmenu {name .file.menu type CustMenu}\n"
    "e0 {name .file.menu.e0 type CustMenuPushButton objSpec {checkOn selectionChange selCount 0}}\n"
    "e1 {name .file.menu.e1 type CustMenuPushButton objSpec {checkOn selectionChange selCount 1}}\n"
    "e2 {name .file.menu.e2 type CustMenuPushButton objSpec {checkOn selectionChange selCount many}}\n"
    "e3 {name .file.menu.e3 type CustMenuPushButton objSpec {checkOn selectionChange}}\n";

// Gives one digit per entry, e0 leftmost: "1001" means that e0 and e3 are sensitive, e1 and e2
// not. The entries have to be named e0, e1 and so on without a gap. For an entry that is gone,
// eval puts its error text into the string, so the comparison fails instead of passing by chance.
std::string sensitivities(int count = 4)
{
    std::string bits;
    for (int i = 0; i < count; ++i) bits += eval(".main.mb.file.menu.e" + std::to_string(i) + " sensitive");
    return bits;
}

// Sets up one handler of the given class on the "mnu" text in entries. The handler builds its
// menus while it is made, so the file is written and the modules loaded before that.
template <class Handler> struct Menus {
    explicit Menus(const std::string &entries, const std::string &custom = "", const std::string &remote = "")
        : world(custom, remote)
    {
        // The file's base name has to equal the kind passed to the handler below, "tool", or the
        // handler finds no entries.
        world.write("etc/tool.mnu", entries);
        modules.load();
        handler = std::make_unique<Handler>(std::vector<String>{String("tool")}, &modules);
    }
    // The order of these three members matters. They are destroyed from the last to the first, so
    // the handler goes while the modules it was given by pointer and the world around its menus
    // still exist.
    MenuWorld world;
    ModuleHandler modules;
    std::unique_ptr<Handler> handler;
};

// Runs the same four entries through selections of zero, one, two and five names. With "::a"
// selected the count is 1: e0 wants 0 and goes off, e1 wants 1 and stays on, "many" is already met
// by one, and e3 has no condition, which gives "0111". With two names e1 drops out as well,
// "0011".
TEST(ContextHandlersTest, TheSelectionCountDecidesPerHandler)
{
    // Four objects exist, the fifth name names none and counts all the same.
    struct Row {
        const char *selected;
        const char *browser;
        const char *selection;
    } const rows[] = {
        {"", "1001", "1001"},
        {"::a", "0111", "0111"},
        {"::nothing", "0111", "0111"},
        {"::a ::b", "0011", "0011"},
        {"::a ::b ::c ::d ::nothing", "0011", "0011"},
    };
    Menus<CustBrMenuHandler> browser(countEntries);
    // Takes the kind and the modules of the first handler, so it meets names that are already in
    // use. It has to be declared after browser, whose modules it points to, so that it is
    // destroyed first.
    CustCBMenuHandler selection({String("tool")}, &browser.modules);
    // Drops what making the two handlers left pending, so that the passes below start without an
    // old error.
    ExceptionHandler::current()->clear();
    eval("foreach name {::a ::b ::c ::d} {Item new $name}");
    for (const Row &row : rows) {
        eval(std::string("set ::selected {") + row.selected + "}");
        ASSERT_EQ(browser.handler->selectionChanged(), 0) << row.selected;
        EXPECT_EQ(sensitivities(), row.browser) << row.selected;
    }
    // The second handler's menus replaced nothing of the first's: it made none.
    EXPECT_EQ(selection.entries().size(), 0u);
    ExceptionHandler::current()->clear();
    eval("foreach name {::a ::b ::c ::d} {$name delete}");
}

// Here the words of the selection name no objects at all, and their number alone decides. The last
// row is a Tcl list of three elements, since the braces hold "z w" together, and so it gives the
// "many" result "0011".
TEST(ContextHandlersTest, TheSelectionHandlerCountsItsMainWindowsSet)
{
    struct Row {
        const char *selected;
        const char *expected;
    } const rows[] = {{"", "1001"}, {"x", "0111"}, {"x y {z w}", "0011"}};
    Menus<CustCBMenuHandler> menus(countEntries);
    for (const Row &row : rows) {
        eval(std::string("set ::selected {") + row.selected + "}");
        ASSERT_EQ(menus.handler->selectionChanged(), 0);
        EXPECT_EQ(sensitivities(), row.expected) << row.selected;
    }
    // After Tcl's own backslash substitution the variable holds a {b, whose open brace makes it no
    // list. The pass then returns 1 and leaves selectionNotAList pending, instead of counting
    // words.
    eval("set ::selected \"a \\{b\"");
    EXPECT_EQ(menus.handler->selectionChanged(), 1);
    EXPECT_EQ(testing::pendingNumbers(), std::vector<int>{selectionNotAList});
    ExceptionHandler::current()->clear();
}

// An entry with types stays on when every selected object that exists has one of them. For doc,
// dia, dia2 and ghost, e0 accepts Doc and Dia and is on, e1 fails on the Dia objects, e2 holds for
// all three, e3 fails on the diagrams, e4's script sees four names and not two, and e5 is not a
// matter of the selection. That reads "101001".
TEST(ContextHandlersTest, TypesAreAskedOnceAClassOnceAndScriptsDecideLast)
{
    Menus<CustBrMenuHandler> menus(
        "file {name .file type CustMenuBarButton}\nmenu {name .file.menu type CustMenu}\n"
        "e0 {name .file.menu.e0 type CustMenuPushButton objSpec {checkOn selectionChange selTypes {Doc Dia}}}\n"
        "e1 {name .file.menu.e1 type CustMenuPushButton objSpec {checkOn selectionChange selTypes Doc}}\n"
        "e2 {name .file.menu.e2 type CustMenuPushButton objSpec {checkOn selectionChange selIsATypes Item}}\n"
        "e3 {name .file.menu.e3 type CustMenuPushButton objSpec {checkOn selectionChange selIsATypes Document}}\n"
        "e4 {name .file.menu.e4 type CustMenuPushButton objSpec {checkOn selectionChange "
        "  enableScript {%this sensitive [expr {[llength $::selected] == 2}]}}}\n"
        "e5 {name .file.menu.e5 type CustMenuPushButton objSpec {checkOn levelChange enableScript {%this sensitive "
        "0}}}\n");
    // The words compared with selTypes come from ::type, while selIsATypes goes by class: doc has
    // the type Doc and the class Document. The name ghost belongs to no object and has no type; it
    // must neither be asked nor turn e0 off.
    eval("Document new doc; Diagram new dia; Diagram new dia2; "
         "array set ::type {doc Doc dia Dia dia2 Dia}; set ::selected {doc dia dia2 ghost}");
    // The streamed text is evaluated only if the assertion fails, so front() is not called on an
    // empty list after a good pass.
    ASSERT_EQ(menus.handler->selectionChanged(), 0) << testing::raisedTexts().front();
    EXPECT_EQ(sensitivities(6), "101001");
    EXPECT_EQ(eval("set ::asked"), "doc dia dia2") << "once for every entry with types";
    // The same object twice still makes a list of two, so e4's script now turns its entry on, and
    // with Doc as the one type the other conditions hold too.
    eval("set ::selected {doc doc}");
    ASSERT_EQ(menus.handler->selectionChanged(), 0);
    EXPECT_EQ(sensitivities(6), "111111");
    // A level change runs e5's script and leaves the five entries of the selection as the last
    // pass set them.
    ASSERT_EQ(menus.handler->levelChanged(), 0);
    EXPECT_EQ(sensitivities(6), "111110");
    eval("doc delete; dia delete; dia2 delete");
}

// The entries are handled in file order: e0's script turns it off, e1's raises an error, and the
// pass ends there with 1. What was done before the error stays done, and e1 and e2 keep the state
// they had, hence "011".
TEST(ContextHandlersTest, AFailingScriptStopsThePassAndLeavesItsError)
{
    Menus<CustBrMenuHandler> menus(
        "file {name .file type CustMenuBarButton}\nmenu {name .file.menu type CustMenu}\n"
        "e0 {name .file.menu.e0 type CustMenuPushButton objSpec {checkOn selectionChange enableScript {%this sensitive "
        "0}}}\n"
        "e1 {name .file.menu.e1 type CustMenuPushButton objSpec {checkOn selectionChange enableScript {error "
        "broken}}}\n"
        "e2 {name .file.menu.e2 type CustMenuPushButton objSpec {checkOn selectionChange selCount 1}}\n");
    EXPECT_EQ(menus.handler->selectionChanged(), 1);
    EXPECT_EQ(testing::pendingNumbers(), std::vector<int>{210048});
    ExceptionHandler::current()->clear();
    EXPECT_EQ(sensitivities(3), "011");
    // A type asked of an object whose method fails stops the pass as well.
    eval("Item new item; set ::selected item");
    eval("file delete -force nothing; set ::type(::item) {}; unset ::type(item)");
    eval(".main.mb.file.menu.e2 selTypes Doc");
    EXPECT_EQ(menus.handler->selectionChanged(), 1);
    ExceptionHandler::current()->clear();
    eval("item delete");
}

// In the first pass e0's script deletes an entry whose turn is still to come and one of the two
// selected objects. In the level pass e3 deletes the whole menu bar, with e4 still to come.
// Neither counts as a failure, so both passes return 0.
TEST(ContextHandlersTest, ScriptsThatDeleteEntriesObjectsOrTheWindowAreSurvived)
{
    Menus<CustBrMenuHandler> menus(
        "file {name .file type CustMenuBarButton}\nmenu {name .file.menu type CustMenu}\n"
        "e0 {name .file.menu.e0 type CustMenuPushButton objSpec {checkOn selectionChange enableScript "
        "{.main.mb.file.menu.e1 delete; b delete}}}\n"
        "e1 {name .file.menu.e1 type CustMenuPushButton objSpec {checkOn selectionChange selCount 1}}\n"
        "e2 {name .file.menu.e2 type CustMenuPushButton objSpec {checkOn selectionChange selTypes Doc}}\n"
        "e3 {name .file.menu.e3 type CustMenuPushButton objSpec {checkOn levelChange enableScript {.main.mb delete}}}\n"
        "e4 {name .file.menu.e4 type CustMenuPushButton objSpec {checkOn levelChange}}\n");
    eval("Item new a; Item new b; array set ::type {a Doc b Doc}; set ::selected {a b}");
    ASSERT_EQ(menus.handler->selectionChanged(), 0) << testing::raisedTexts().front();
    EXPECT_EQ(eval("isCommand .main.mb.file.menu.e1"), "0");
    // The types are asked when e2, the first entry with types, has its turn, which is after e0's
    // script deleted b. Asked at the start of the pass, they would give "a b".
    EXPECT_EQ(eval("set ::asked"), "a") << "the deleted object is not asked";
    EXPECT_EQ(menus.handler->levelChanged(), 0);
    EXPECT_EQ(eval("isCommand .main.mb"), "0");
    eval("a delete; .main delete");
    // Qt destroys objects given to deleteLater when their DeferredDelete event is delivered. No
    // event loop runs in the test, so the events are sent by hand, and the window is gone before
    // the next calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without the main window the selection cannot be read, which is an error; a level change
    // needs no selection and succeeds with nothing to do.
    EXPECT_EQ(menus.handler->selectionChanged(), 1);
    EXPECT_EQ(menus.handler->levelChanged(), 0);
    ExceptionHandler::current()->clear();
}

// The script goes on after its entry went or took another script: what it runs is its own.
TEST(ContextHandlersTest, AScriptThatDeletesOrRewritesItsOwnEntryRunsToItsEnd)
{
    // In the first pass e0 deletes itself and e1 replaces its own script, yet both reach their
    // lappend, giving "e0 e1". In the second pass e0 is gone and e1 runs the new script, which
    // adds "again".
    Menus<CustBrMenuHandler> menus(
        "file {name .file type CustMenuBarButton}\nmenu {name .file.menu type CustMenu}\n"
        "e0 {name .file.menu.e0 type CustMenuPushButton objSpec {checkOn levelChange enableScript "
        "{%this delete; lappend ::ran e0}}}\n"
        "e1 {name .file.menu.e1 type CustMenuPushButton objSpec {checkOn levelChange enableScript "
        "{%this enableScript {lappend ::ran again}; lappend ::ran e1}}}\n");
    eval("set ::ran {}");
    ASSERT_EQ(menus.handler->levelChanged(), 0);
    EXPECT_EQ(eval("set ::ran"), "e0 e1");
    EXPECT_EQ(eval("isCommand .main.mb.file.menu.e0"), "0");
    ASSERT_EQ(menus.handler->levelChanged(), 0);
    EXPECT_EQ(eval("set ::ran"), "e0 e1 again");
}

// An entry is on when the area offers all of its operations. The area offers edit and save but not
// undo, so e0 is on and e1 off; e2 names no operations and stays on; e3 goes off because of a word
// that is no operation. The entries e0 to e2 show that no checkOn is needed for this.
TEST(ContextHandlersTest, TheEditorHandlerWantsEveryOperationOfAnEntryOnARealArea)
{
    Menus<CustEdMenuHandler> menus(
        "file {name .file type CustMenuBarButton}\nmenu {name .file.menu type CustMenu}\n"
        "e0 {name .file.menu.e0 type CustMenuPushButton objSpec {operations {edit save}}}\n"
        "e1 {name .file.menu.e1 type CustMenuPushButton objSpec {operations {edit undo}}}\n"
        "e2 {name .file.menu.e2 type CustMenuPushButton}\n"
        "e3 {name .file.menu.e3 type CustMenuPushButton objSpec {checkOn areaChange operations {edit nonsense}}}\n");
    eval("set ::area {}");
    EXPECT_EQ(menus.handler->areaChanged(), 1) << "no area yet";
    ExceptionHandler::current()->clear();
    eval("TestEditorArea new .main.area; set ::area .main.area");
    auto *area = toolkitPart<EditorArea>(TclObject::find(".main.area", 0));
    ASSERT_NE(area, nullptr);
    area->updatePossibleOperations();
    // The expected "1010" rests on these two facts about a fresh area: if undo became possible or
    // save did not, the digits would change without any fault in the handler.
    ASSERT_EQ(String(area->possibleOperations()).view().find("undo"), std::string_view::npos);
    ASSERT_NE(String(area->possibleOperations()).view().find("save"), std::string_view::npos);
    ASSERT_EQ(menus.handler->areaChanged(), 0);
    EXPECT_EQ(sensitivities(), "1010");
    // The operations read back in an order of their own with a blank at the end, not as the file
    // wrote them.
    EXPECT_EQ(eval(".main.mb.file.menu.e0 operations"), "save edit ");
    // A deleted area is looked up again, the new one found.
    eval(".main.area delete");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menus.handler->areaChanged(), 1);
    ExceptionHandler::current()->clear();
    // Turning e0 off first makes the check mean something: the 1 read below can then come only
    // from the pass over the new area.
    eval("TestEditorArea new .main.area2; set ::area .main.area2; .main.mb.file.menu.e0 sensitive 0");
    ASSERT_EQ(menus.handler->areaChanged(), 0);
    EXPECT_EQ(eval(".main.mb.file.menu.e0 sensitive"), "1");
}

}  // namespace
}  // namespace pim
