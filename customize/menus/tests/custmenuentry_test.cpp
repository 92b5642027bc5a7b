// The enabling rules of a customised entry: "%this" in its enable script, the words of
// checkOn and selCount read back, and the help button of the menu bar.

#include "customize/menus/tests/menufixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::eval;
using testing::MenuWorld;

// Each "%this" in a script is replaced when the script is stored, so reading it back shows the
// name in place. A name with characters special to Tcl is stored in braces, as one word.
TEST(CustMenuEntryTest, ThisBecomesTheEntrysNameAsOneWord)
{
    // Only the exact text "%this" counts: "%thi" stays, and "%%this" is no escape but a percent
    // sign followed by the name. The third name itself contains "%this", which shows that inserted
    // text is not searched again. Unbraced, "[x]" would run a command and "a b" would be two
    // words.
    struct Row {
        const char *name;
        const char *script;
        const char *stored;
    } const rows[] = {
        {".main.mb.f.menu.e", "%this%this", ".main.mb.f.menu.e.main.mb.f.menu.e"},
        {".main.mb.f.menu.e", "%x % %thi %%this", "%x % %thi %.main.mb.f.menu.e"},
        {".main.mb.f.menu.%this", "%this sensitive 1", ".main.mb.f.menu.%this sensitive 1"},
        {".main.mb.f.menu.[x]", "%this sensitive 1", "{.main.mb.f.menu.[x]} sensitive 1"},
        {".main.mb.f.menu.a b", "%this sensitive 1", "{.main.mb.f.menu.a b} sensitive 1"},
        {".main.mb.f.menu.$x;y", "%this sensitive 1", "{.main.mb.f.menu.$x;y} sensitive 1"},
    };
    MenuWorld world;
    eval("CustMenuBarButton new .main.mb.f; CustMenu new .main.mb.f.menu");
    for (const Row &row : rows) {
        Tcl_Obj *name = Tcl_NewStringObj(row.name, -1);
        // The name and the script reach Tcl as variables and not pasted into the command, so that
        // their brackets, dollars, blanks and semicolons arrive unsubstituted.
        Tcl_SetVar2Ex(ZlTclGlobs::interp, "name", nullptr, name, TCL_GLOBAL_ONLY);
        Tcl_SetVar2(ZlTclGlobs::interp, "script", nullptr, row.script, TCL_GLOBAL_ONLY);
        EXPECT_EQ(eval("CustMenuPushButton new $name; $name enableScript $script; $name enableScript"), row.stored)
            << row.name;
        // What the script names is the entry, whatever its name holds.
        EXPECT_EQ(eval("$name sensitive 0; $name enableScript {%this sensitive 1}; eval [$name enableScript]; "
                       "$name sensitive"),
                  "1")
            << row.name;
        // The first two rows use the same name, so the entry has to go before the next row.
        eval("$name delete");
    }
}

// The words are case-sensitive, and an unknown one reads back as empty. Since write and read stand
// in one script, an error in the write would show up in place of the empty result.
TEST(CustMenuEntryTest, CheckOnAndSelCountReadBackTheirWordsAndIgnoreOthers)
{
    struct Row {
        const char *member;
        const char *written;
        const char *read;
    } const rows[] = {
        {"checkOn", "", ""},
        {"checkOn", "selectionChange", "selectionChange"},
        {"checkOn", "levelChange", "levelChange"},
        {"checkOn", "areaChange", "areaChange"},
        {"checkOn", "SelectionChange", ""},
        {"selCount", "", ""},
        {"selCount", "0", "0"},
        {"selCount", "1", "1"},
        {"selCount", "many", "many"},
        {"selCount", "2", ""},
        {"selCount", "Many", ""},
    };
    MenuWorld world;
    eval("CustMenuBarButton new .main.mb.f; CustMenu new .main.mb.f.menu");
    for (const Row &row : rows) {
        // A fresh entry for each row keeps a value of the row before from standing in for an
        // ignored word.
        eval("CustMenuCheckButton new .main.mb.f.menu.e");
        const std::string member = std::string(".main.mb.f.menu.e ") + row.member;
        EXPECT_EQ(eval(member + " {" + row.written + "}; " + member), row.read) << row.member << " " << row.written;
        eval(".main.mb.f.menu.e delete");
    }
}

TEST(CustMenuEntryTest, HelpButtonFalseLeavesTheBarWithoutAHelpEntry)
{
    MenuWorld world;
    // The button a is made first, but as the help button it moves behind b, hence the order "b a"
    // below.
    eval("CustMenuBarButton new .main.mb.a; CustMenuBarButton new .main.mb.b; .main.mb.a helpButton yes");
    EXPECT_EQ(eval(".main.mb helpEntry"), ".main.mb.a");
    EXPECT_EQ(eval("set names {}; foreach b [.main.mb entrySet] {lappend names [lindex [split $b .] end]}; set names"),
              "b a");
    // The call goes to b, although a is the help button: false from either of them empties the
    // bar's help entry.
    EXPECT_EQ(eval(".main.mb.b helpButton false; .main.mb helpEntry"), "");
    EXPECT_EQ(eval(".main.mb.b helpButton maybe"), "error: ERROR [210048]: expected boolean value but got \"maybe\"");
}

}  // namespace
}  // namespace pim
