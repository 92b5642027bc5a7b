// The view menu of ".main": one radio button per view that applies, sorted by label, with the
// first free letters as mnemonics, the current view kept or "Default" made current, and names
// that are only data.

#include "customize/views/custviewhandler.h"
#include "customize/menus/tests/menufixture.h"
#include "customize/modules/modulehandler.h"
#include "gui/menus/msmenuradiobutton.h"
#include "gui/tcl/kernel/guibinding.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::eval;
using testing::MenuWorld;

// {label mnemonic} of the view menu's entries after the refresh entry, and the current view.
std::string viewEntries()
{
    return eval("set shown {}; foreach entry [lrange [.main.mb.view.menu entrySet] 1 end] {"
                "  lappend shown [list [$entry label] [$entry mnemonic]]}; "
                "set arbiter .main.mb.view.menu._viewArbiter; set current [$arbiter currentButton]; "
                "lappend shown [expr {$current < 0 ? {none} : [[lindex [$arbiter buttonSet] $current] label]}]");
}

struct ViewMenu {
    explicit ViewMenu(const std::string &views)
    {
        world.write("etc/views.vie", views);
        modules.load();
        handler = std::make_unique<CustViewHandler>("views", &modules);
        eval("CustMenuBarButton new .main.mb.view; CustMenu new .main.mb.view.menu; "
             "CustMenuPushButton new .main.mb.view.menu.refresh; .main.mb.view.menu.refresh label Refresh; "
             ".main.mb.view.menu.refresh mnemonic R");
    }
    MenuWorld world;
    ModuleHandler modules;
    std::unique_ptr<CustViewHandler> handler;
};

TEST(ViewMenuTest, ViewsAreSortedWithFreeMnemonicsAndTheCurrentOneStays)
{
    ViewMenu menu("a {name Notes repositoryType Class}\nb {name Names repositoryType Class}\n"
                  "c {name Attributes repositoryType Class}\nd {name Roles repositoryType Class}\n"
                  "e {name Names repositoryType Item}\nf {name {} repositoryType Item}\n"
                  "g {name Tree browserType Other}\n");
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Class"), String("List")), 0);
    EXPECT_EQ(viewEntries(), "{Attributes A} {Names N} {Notes o} {Roles l} none");
    eval(".main.mb.view.menu._viewArbiter currentButton [lsearch [.main.mb.view.menu._viewArbiter buttonSet] "
         "*.Names]");
    // Names again for items, which also have the Default view.
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Item"), String("List")), 0);
    EXPECT_EQ(viewEntries(), "{Default D} {Names N} Names");
    // Attributes has no Names: Default is not there either, so none is current.
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Class"), String("List")), 0);
    EXPECT_EQ(viewEntries(), "{Attributes A} {Names N} {Notes o} {Roles l} Names");
    eval(".main.mb.view.menu._viewArbiter currentButton 3");
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Item"), String("List")), 0);
    EXPECT_EQ(viewEntries(), "{Default D} {Names N} Default");
}

TEST(ViewMenuTest, DottedAndQuotingNamesAreOnlyData)
{
    ViewMenu menu("a {name a.b repositoryType Class}\n"
                  "b {name {a\" [set ::hit 1] $x %this} repositoryType Class}\n");
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Class"), String("List")), 0);
    EXPECT_EQ(eval("isCommand .main.mb.view.menu.a_b"), "1");
    const std::string hostile = "a\" [set ::hit 1] $x %this";
    EXPECT_EQ(viewEntries(), "{{a\" [set ::hit 1] $x %this} a} {a.b b} none");
    eval(".main.mb.view.menu._viewArbiter currentButton 1");
    auto *button = toolkitPart<MsMenuRadioButton>(TclObject::find(".main.mb.view.menu.a\" [set __hit 1] $x %this", 0));
    ASSERT_NE(button, nullptr);
    button->activate();
    EXPECT_EQ(eval("info exists ::hit"), "0");
    EXPECT_EQ(eval("set ::displayed"), "{" + hostile + "}");
    // The dotted view was current: its button's name is not its name, so it is not kept.
    eval(".main.mb.view.menu._viewArbiter currentButton 0");
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Class"), String("List")), 0);
    EXPECT_EQ(viewEntries(), "{{a\" [set ::hit 1] $x %this} a} {a.b b} none");
}

TEST(ViewMenuTest, DeletedButtonsAndAMissingMenuAreSurvived)
{
    ViewMenu menu("a {name One repositoryType Class}\nb {name Two repositoryType Class}\n");
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Class"), String("List")), 0);
    eval(".main.mb.view.menu.One delete; .main.mb.view.menu._viewArbiter delete");
    ASSERT_EQ(menu.handler->adjustViewMenu(String("Class"), String("List")), 0);
    EXPECT_EQ(viewEntries(), "{One O} {Two T} none");
    eval(".main.mb.view delete");
    EXPECT_EQ(menu.handler->adjustViewMenu(String("Class"), String("List")), 1);
    EXPECT_EQ(testing::pendingNumbers(), std::vector<int>{210036});
    ExceptionHandler::current()->clear();
}

}  // namespace
}  // namespace pim
