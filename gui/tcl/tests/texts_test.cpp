// Texts that Tcl keeps in a form of its own (characters outside the Basic Multilingual Plane
// as surrogates, NUL as two bytes) written by scripts into the controls: each control shows
// the characters themselves, and the script reads back what it wrote.

#include "gui/browsers/browstreemodel.h"
#include "gui/browsers/msbrowstree.h"
#include "gui/controls/mslabel.h"
#include "gui/controls/msmultilinetext.h"
#include "gui/controls/mssinglelinetext.h"
#include "gui/controls/mstextlist.h"
#include "gui/menus/msmenuentry.h"
#include "gui/menus/msmenubarbutton.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace pim {
namespace {

// An emoji, a musical symbol (four bytes in UTF-8 each) and a NUL between letters.
const char sampleScript[] = "set sample \"smile \\uD83D\\uDE00 clef \\uD834\\uDD1E a\\u0000b\"";
const char sampleBytes[] = "smile \xF0\x9F\x98\x80 clef \xF0\x9D\x84\x9E a\0b";
const QString sampleShown = QString::fromUtf8(sampleBytes, sizeof sampleBytes - 1);

class Texts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        evalScript(sampleScript);
        evalScript(R"(
            MainWindow new .tx
            MenuBar new .tx.bar
            MenuBarButton new .tx.bar.file
            .tx.bar.file label $sample
            Menu new .tx.bar.file.menu
            MenuPushButton new .tx.bar.file.menu.entry
            .tx.bar.file.menu.entry label $sample
            DlgColumn new .tx.c
            Label new .tx.c.label
            SingleLineText new .tx.c.field
            TextList new .tx.c.list
            MultiLineText new .tx.c.text
            BrowsTree new .tx.c.tree
            BrowsNode new .tx.c.tree.node
        )");
        showMainWindow(".tx", 400, 400);
    }
    static void TearDownTestSuite() { evalScript(".tx delete"); }
};

TEST_F(Texts, ControlsShowTheCharactersAndReadBackWhatWasWritten)
{
    evalScript(".tx.c.label text $sample; .tx.c.field text $sample; .tx.c.list entrySet [list $sample x];"
               ".tx.c.text text $sample; .tx.c.tree.node label $sample");
    EXPECT_EQ(part<MsLabel>(".tx.c.label")->QLabel::text(), sampleShown);
    EXPECT_EQ(part<MsSingleLineText>(".tx.c.field")->QLineEdit::text(), sampleShown);
    EXPECT_EQ(part<MsTextList>(".tx.c.list")->item(0)->text(), sampleShown);
    EXPECT_EQ(part<MsMultiLineText>(".tx.c.text")->toPlainText(), sampleShown);
    auto *tree = part<MsBrowsTree>(".tx.c.tree");
    EXPECT_EQ(tree->itemModel()->index(0, 0).data().toString(), sampleShown);
    for (const char *readBack : {".tx.c.label text", ".tx.c.field text", "lindex [.tx.c.list entrySet] 0",
                                 ".tx.c.text text", ".tx.c.tree.node label"}) {
        std::string script = std::string("string equal [") + readBack + "] $sample";
        EXPECT_EQ(evalScript(script.c_str()), "1") << readBack;
    }
}

TEST_F(Texts, MenuItemsShowTheCharacters)
{
    QMenu *menu = part<MsMenuBarButton>(".tx.bar.file")->popup();
    // The items take their texts when the menu opens.
    emit menu->aboutToShow();
    EXPECT_EQ(menu->title(), sampleShown);
    ASSERT_NE(part<MsMenuEntry>(".tx.bar.file.menu.entry")->item(), nullptr);
    EXPECT_EQ(part<MsMenuEntry>(".tx.bar.file.menu.entry")->item()->text(), sampleShown);
    EXPECT_EQ(evalScript("string equal [.tx.bar.file.menu.entry label] $sample"), "1");
}

}  // namespace
}  // namespace pim
