/*
 * Checks the tool bar, its pictures and the message area of a main window. Menu buttons are the
 * source of everything a tool bar shows: the bar is given a list of them, makes an action for
 * those with a usable picture once the window is set up, and follows their state, removal and
 * deletion. The tests therefore compare two strings, the entries the bar holds and the buttons it
 * shows. The message area is driven through the same window, by messages set directly and by hints
 * of selected menu entries.
 */
#include "gui/menus/msmenucheckbutton.h"
#include "gui/menus/msmessagearea.h"
#include "gui/menus/mstoolbar.h"
#include "gui/menus/toolbarpictures.h"
#include "gui/tests/menufixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

// A null entry is a separator and is written as a bar, so "P|R1" means P, a separator and R1.
std::string entryNames(const MsToolBar &bar)
{
    std::string names;
    for (MsMenuButton *entry : bar.entries()) names += entry ? entry->name().text() : "|";
    return names;
}

// The arbiter is made on the base fixture's menu and the tool bar on its window, both of which
// exist before these members. The radio buttons share the one arbiter and so form a single group.
struct ToolBarFixture : MenuFixture {
    ToolBarFixture() : group(menu, "g"), toolBar(new MsToolBar(window.get(), "tools")) {}
    MsMenuButton *push(const char *name, const char *picture = "cut")
    {
        auto *button = new MsMenuPushButton(menu, name);
        button->setToolBarPixmap(picture);
        return button;
    }
    MsMenuButton *radio(const char *name)
    {
        auto *button = new MsMenuRadioButton(menu, name, &group);
        button->setToolBarPixmap("copy");
        return button;
    }
    void set(std::initializer_list<MsMenuButton *> entries)
    {
        VtList<MsMenuButton> list;
        for (MsMenuButton *entry : entries) list.append(entry);
        toolBar->setEntries(list);
    }
    // Gives each button as its command id less firstCommandId, which is its number in the order
    // the menu buttons were made. The digits are not separated, so the string is clear for fewer
    // than eleven buttons.
    std::string buttons() const
    {
        std::string shown;
        for (QAction *action : toolBar->actions())
            shown += action->isSeparator() ? "|" : std::to_string(action->data().toUInt() - firstCommandId);
        return shown;
    }

    MsMenuArbiter group;
    MsToolBar *toolBar;
};

TEST(MsToolBar, SeparatorsStandBeforeRadioGroupsOnly)
{
    ToolBarFixture f;
    MsMenuButton *p = f.push("P"), *r1 = f.radio("R1"), *r2 = f.radio("R2"), *q = f.push("Q");
    // A separator is put in where a radio group follows something else. In the second case the
    // null already stands there and no second one is added, in the third the group comes first and
    // gets none, and nothing is added after a group.
    struct {
        std::initializer_list<MsMenuButton *> given;
        const char *entries;
    } cases[] = {
        {{p, r1, r2, q}, "P|R1R2Q"},
        {{p, nullptr, r1}, "P|R1"},
        {{r1, p}, "R1P"},
        {{}, ""},
    };
    for (const auto &c : cases) {
        f.set(c.given);
        EXPECT_EQ(entryNames(*f.toolBar), c.entries);
    }
}

TEST(MsToolBar, ButtonsComeAtSetUpAndAreFoundByCommand)
{
    ToolBarFixture f;
    // An entry with an empty picture name and one whose picture is not found get no button, but
    // both stay in the list of entries. That makes button positions differ from entry positions.
    MsMenuButton *a = f.push("a"), *none = f.push("none", ""), *missing = f.push("missing", "nosuchpicture"),
                 *b = f.push("b", "open_16");
    f.set({a, none, missing, b});
    EXPECT_EQ(f.buttons(), "") << "no buttons before set-up";
    f.window->setUp();
    // Made in the order a, none, missing, b, the four count from 0 to 3, and the two with pictures
    // show as 0 and 3.
    EXPECT_EQ(f.buttons(), "03");
    f.toolBar->removeEntry(b);
    EXPECT_EQ(f.buttons(), "0") << "the button of b goes, not the one at b's entry position";
    // b has left the bar but still lives, so changing its state must do no harm to the bar.
    b->setSensitive(false);
    a->setSensitive(false);
    EXPECT_FALSE(f.toolBar->buttonOf(a->commandId())->isEnabled());
    // Deleting a menu button takes both its entry and its button out of the bar.
    delete a;
    EXPECT_EQ(f.buttons(), "");
    EXPECT_EQ(entryNames(*f.toolBar), "nonemissing");
}

TEST(MsToolBar, CheckStateGivesThePressedLook)
{
    ToolBarFixture f;
    auto *check = new MsMenuCheckButton(f.menu, "c");
    check->setToolBarPixmap("viewlist");
    check->setState(1);
    f.set({check});
    f.window->setUp();
    QAction *button = f.toolBar->buttonOf(check->commandId());
    EXPECT_TRUE(button->isChecked());
    // Activating turns the state from 1 to 0, and the button already on the bar must follow
    // without the entries being set again.
    check->activate();
    EXPECT_FALSE(button->isChecked());
}

TEST(MsToolBar, AHundredAndTwentyEntriesKeepTheirOrder)
{
    ToolBarFixture f;
    f.window->setUp();
    VtList<MsMenuButton> list;
    // All entries share one name and the pictures repeat after 27, so the command ids compared
    // below are what tells them apart.
    for (int index = 0; index < 120; ++index) list.append(f.push("e", ToolBarPictures::standardFileName(index % 27)));
    f.toolBar->setEntries(list);
    QList<QAction *> actions = f.toolBar->actions();
    ASSERT_EQ(actions.size(), 120);
    for (int index = 0; index < 120; ++index) EXPECT_EQ(actions[index]->data().toUInt(), list[index]->commandId());
}

TEST(ToolBarPictures, PairsShareOnePictureAndLightGreyIsSeeThrough)
{
    // Pixmaps need a running application, and this test has no window fixture that would make one.
    testApplication();
    EXPECT_EQ(ToolBarPictures::standardIndex("viewparentfolder"), ToolBarPictures::standardIndex("close_16"));
    QPixmap open = ToolBarPictures::picture("fileopen");
    ASSERT_FALSE(open.isNull());
    // Equal cache keys mean that both names give the same pixmap, not two equal copies.
    EXPECT_EQ(open.cacheKey(), ToolBarPictures::picture("open_16").cacheKey());

    QTemporaryDir directory;
    QImage fixture(2, 1, QImage::Format_RGB32);
    // The two pixels differ by one step of blue. Only the exact grey 192, 192, 192 becomes
    // transparent; its neighbour has to stay opaque.
    fixture.setPixel(0, 0, qRgb(192, 192, 192));
    fixture.setPixel(1, 0, qRgb(192, 192, 191));
    QString path = directory.filePath("grey.bmp");
    ASSERT_TRUE(fixture.save(path, "BMP"));
    QImage read = ToolBarPictures::readPicture(path.toUtf8().constData()).toImage();
    EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(read.pixel(1, 0)), 255);
    EXPECT_TRUE(ToolBarPictures::readPicture(directory.filePath("none.bmp").toUtf8().constData()).isNull());
}

TEST(MsMessageArea, PendingTextAndTheLongestMessage)
{
    MenuFixture f;
    auto *area = new MsMessageArea(f.window.get(), "msg");
    // Set before the window is set up, the message must be readable at once and survive the
    // set-up.
    area->setMessage("waiting");
    EXPECT_EQ(std::string(area->message().text()), "waiting");
    f.window->setUp();
    EXPECT_EQ(std::string(area->message().text()), "waiting");
    // A message is cut to 255 characters, so 300 and the 1048576 below both come back as 255.
    std::string long300(300, 'x');
    area->setMessage(long300.c_str());
    EXPECT_EQ(std::string(area->message().text()), std::string(255, 'x'));
    std::string megabyte(1 << 20, 'y');
    area->setMessage(megabyte.c_str());
    EXPECT_EQ(area->findChild<QLabel *>()->text().size(), 255) << "the label is handed only what the area keeps";
    EXPECT_EQ(std::string(area->message().text()), std::string(255, 'y'));
}

TEST(MsMessageArea, TheLastAreaTakesTheHintsAndADeletedOneGivesBackItsRoom)
{
    MenuFixture f;
    auto *button = new MsMenuPushButton(f.menu, "b");
    button->setHintText("Saves the file");
    auto *first = new MsMessageArea(f.window.get(), "first");
    // Made after the first, this area is the one the window uses, so the hint shows here and the
    // first stays empty.
    auto *second = new MsMessageArea(f.window.get(), "second");
    auto *client = new MsToolBar(nullptr, "client");  // any element as the client
    client->setParent(f.window.get());
    f.window->addChild(client);
    f.window->setUp();
    f.window->resize(300, 200);
    f.window->onMenuSelect(button->commandId());
    EXPECT_EQ(second->currentMessage().toStdString(), "Saves the file");
    EXPECT_TRUE(first->currentMessage().isEmpty());
    f.window->onMenuClosed();
    EXPECT_TRUE(second->currentMessage().isEmpty());
    delete second;
    // The window does not fall back to the first area, which still exists.
    EXPECT_EQ(f.window->messageArea(), nullptr);
    f.window->onMenuSelect(button->commandId());  // no area any more: no hint, no crash
}

}  // namespace
}  // namespace pim
