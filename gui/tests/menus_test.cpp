/*
 * Checks menu bars, menus, their entries, radio groups and pop-up menus by comparing the items Qt
 * holds with what the toolkit's objects say. Each test builds its own MenuFixture, adds entries to
 * its menu and reads the items back as one string. shownTexts first brings the items in step as
 * opening a menu does, while itemTexts reads them as they stand. Much of the code is about
 * ownership: an entry, menu or button that is deleted or moved must disappear from whatever held
 * it.
 */
#include "gui/menus/mspopupmenu.h"
#include "gui/tests/menufixture.h"

#include <QCoreApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// Reads the titles from Qt's own menu bar, so the order is the one a user sees. Each title ends
// with a comma, the last one too, unlike in itemTexts.
std::string barTitles(MsMenuBar *bar)
{
    std::string titles;
    for (QAction *title : bar->bar()->actions()) titles += title->text().toStdString() + ",";
    return titles;
}

MsMenuBarButton *titled(MsMenuBar *bar, const char *label)
{
    auto *button = new MsMenuBarButton(bar, label);
    button->setLabel(label);
    return button;
}

TEST(MsMenuBar, TheHelpEntryStaysLastAndNegativePositionsClip)
{
    MenuFixture f;
    f.file->setLabel("File");
    MsMenuBarButton *help = titled(f.bar, "Help");
    f.bar->setHelpEntry(help);
    // Edit is added after Help was made the help entry, and still lands before it.
    MsMenuBarButton *edit = titled(f.bar, "Edit");
    EXPECT_EQ(barTitles(f.bar), "File,Edit,Help,");
    // The rows build on each other, each starting from the order the one before left. 99 clips to
    // the last place before Help and -5 to the first. Help itself does not move, and File cannot
    // take place 2 from it.
    struct {
        MsMenuBarButton *button;
        int position;
        const char *titles;
    } moves[] = {
        {edit, 99, "File,Edit,Help,"},
        {edit, -5, "Edit,File,Help,"},
        {help, 0, "Edit,File,Help,"},
        {f.file, 2, "Edit,File,Help,"},
    };
    for (const auto &move : moves) {
        move.button->setIndex(move.position);
        EXPECT_EQ(barTitles(f.bar), move.titles) << move.position;
    }
    // Without a help entry, 99 means the very end. Naming File as the help entry then moves it
    // there at once.
    f.bar->setHelpEntry(nullptr);
    edit->setIndex(99);
    EXPECT_EQ(barTitles(f.bar), "File,Help,Edit,");
    f.bar->setHelpEntry(f.file);
    EXPECT_EQ(barTitles(f.bar), "Help,Edit,File,");
}

TEST(MsMenuEntry, SetIndexMovesItemsAndIgnoresTheCount)
{
    MenuFixture f;
    auto *a = new MsMenuPushButton(f.menu, "a");
    new MsMenuSeparator(f.menu, "s");
    auto *c = new MsCascadeButton(f.menu, "c");
    a->setLabel("A");
    c->setLabel("C");
    QMenu *host = f.file->popup();
    EXPECT_EQ(f.shownTexts(host), "A,-,>C");
    // The rows build on each other. Position 3 equals the count and is ignored, where the bar
    // would clip it; -1 goes to the front. A position counts without the moved entry: ">C,-,A"
    // less C is "-,A", and C at 1 gives "-,>C,A".
    struct {
        MsMenuEntry *entry;
        int position;
        const char *texts;
    } moves[] = {{a, 3, "A,-,>C"}, {a, 2, "-,>C,A"}, {c, -1, ">C,-,A"}, {c, 1, "-,>C,A"}};
    for (const auto &move : moves) {
        move.entry->setIndex(move.position);
        EXPECT_EQ(MenuFixture::itemTexts(host), move.texts) << move.position;
    }
    QMenu *sub = c->popup();
    EXPECT_EQ(c->item()->menu(), sub) << "a moved cascade keeps its sub-menu";
}

TEST(MsMenuEntry, PlacesAndItemsStayRightAfterInsertsDeletesAndMoves)
{
    MenuFixture f;
    std::vector<MsMenuPushButton *> made;
    for (const char *label : {"a", "b", "c", "d", "e", "f"}) {
        made.push_back(new MsMenuPushButton(f.menu, label));
        made.back()->setLabel(label);
    }
    auto *first = new MsMenuPushButton(f.menu, "first");
    first->setLabel("first");
    first->setIndex(0);
    // From "first,a,b,c,d,e,f" the steps give "first,a,b,d,e,f", then "first,e,a,b,d,f", then
    // "first,e,b,d,f,a". Taking b out and putting it back appends it at the end.
    delete made[2];
    made[4]->setIndex(1);
    made[0]->setIndex(5);
    made[1]->setMenu(nullptr);
    made[1]->setMenu(f.menu);
    EXPECT_EQ(f.shownTexts(f.file->popup()), "first,e,d,f,a,b");
    // Each entry's own index must agree with its place in the list after all these moves.
    for (int position = 0; position < f.menu->entries().count(); ++position)
        EXPECT_EQ(f.menu->entries()[position]->index(), position);
}

TEST(MsMenuButton, MenuTextPlacesTheMnemonicExactly)
{
    MenuFixture f;
    auto *button = new MsMenuPushButton(f.menu, "b");
    // The ampersand goes before the first character that equals the mnemonic, with case respected:
    // 'f' does not match "File". A mnemonic of 0 means none. Push buttons and bar buttons must
    // agree.
    struct {
        const char *label;
        char mnemonic;
        const char *text;
    } cases[] = {
        {"File", 'F', "&File"}, {"File", 'f', "File"}, {"File", 'i', "F&ile"}, {"", 'F', ""}, {"Open", 0, "Open"}};
    for (const auto &c : cases) {
        button->setLabel(c.label);
        button->setMnemonic(c.mnemonic);
        EXPECT_EQ(std::string(button->menuText().text()), c.text);
        f.file->setLabel(c.label);
        f.file->setMnemonic(c.mnemonic);
        EXPECT_EQ(std::string(f.file->menuText().text()), c.text);
    }
    button->setLabel("");
    button->setAccelerator("Ctrl+S");
    EXPECT_EQ(std::string(button->menuText().text()), "") << "an empty label shows no accelerator either";
}

TEST(MsMenu, IdsCountFrom25000AndAreNeverReused)
{
    MenuFixture f;
    const unsigned id = f.firstCommandId;
    // Only a lower bound is checked, because earlier tests in the same process may have used up
    // ids.
    EXPECT_GE(id, 25000u);
    auto *first = new MsMenuPushButton(f.menu, "a");
    auto *cascade = new MsCascadeButton(f.menu, "c");
    EXPECT_EQ(first->commandId(), id);
    EXPECT_EQ(cascade->commandId(), id + 1);
    EXPECT_EQ(f.window->command(id + 1), cascade);
    delete first;
    EXPECT_EQ(f.window->command(id), nullptr);
    // The separator gets the next id although the first one has just been freed, so a stale id
    // cannot reach a different entry.
    EXPECT_EQ((new MsMenuSeparator(f.menu, "s"))->commandId(), id + 2);
    delete cascade;
    EXPECT_EQ(f.window->command(id + 1), nullptr);
}

TEST(MsMenu, DeletingAMenuRemovesEveryItemAndLeavesTheOwner)
{
    MenuFixture f;
    new MsMenuPushButton(f.menu, "a");
    new MsMenuSeparator(f.menu, "s");
    auto *cascade = new MsCascadeButton(f.menu, "c");
    // The nested sub-menu makes the deletion go through more than one level. f.menu must not be
    // used after it; the checks go through f.file.
    new MsMenuPushButton(new MsMenu(cascade, "sub"), "inner");
    delete f.menu;
    EXPECT_TRUE(f.file->popup()->actions().isEmpty());
    EXPECT_EQ(f.file->menu(), nullptr);
}

TEST(MsMenu, SetMenuShowsEachEntryByKindAndKeepsOneOwner)
{
    MenuFixture f;
    MsMenuBarButton *edit = titled(f.bar, "Edit");
    auto *other = new MsMenu(edit, "other");
    (new MsMenuPushButton(other, "p"))->setLabel("P");
    new MsMenuSeparator(other, "s");
    (new MsCascadeButton(other, "c"))->setLabel("C");
    new MsMenuPushButton(f.menu, "old");
    // Giving a menu to a second owner takes it from the first, and the menu it replaces is
    // released but not deleted.
    f.file->setMenu(other);
    EXPECT_EQ(f.shownTexts(f.file->popup()), "P,-,>C");
    EXPECT_EQ(other->menuBarButton(), f.file);
    EXPECT_EQ(edit->menu(), nullptr) << "the menu moved";
    EXPECT_TRUE(edit->popup()->actions().isEmpty());
    EXPECT_EQ(f.menu->owner(), nullptr) << "the replaced menu lives on unshown";
    edit->setMenu(f.menu);
    // The entry "old" never got a label, so its item has an empty text. The count below shows that
    // the entry itself is still there.
    EXPECT_EQ(MenuFixture::itemTexts(edit->popup()), "");
    EXPECT_EQ(f.menu->entries().count(), 1);
}

TEST(MsMenuCheckButton, ChoosingTwiceReturnsTheStateAndTellsBothTimes)
{
    MenuFixture f;
    auto *check = new RecordingCheckButton(f.menu, "c");
    check->setLabel("Grid");
    check->activate();
    EXPECT_EQ(check->state(), 1);
    // The new state reaches the check mark of Qt's item when the menu is brought in step, so this
    // call comes before the check.
    f.window->onCommandEnable(f.file->popup());
    EXPECT_TRUE(check->item()->isChecked());
    check->activate();
    EXPECT_EQ(check->state(), 0);
    EXPECT_EQ(check->changes, 2);
    check->setState(1);
    EXPECT_EQ(check->changes, 2) << "a set from the program tells nothing";
}

TEST(MsMenuArbiter, RadioGroupChoicesAndLeavingMembers)
{
    MenuFixture f;
    // Declared after the fixture, the group is destroyed first, while its buttons still exist.
    RecordingArbiter group(f.menu, "g");
    MsMenuRadioButton *r[3];
    for (auto *&button : r) button = new MsMenuRadioButton(f.menu, "r", &group);
    group.setCurrent(1);
    r[2]->activate();
    EXPECT_EQ(group.current(), 2);
    EXPECT_EQ(r[1]->state(), 0);
    EXPECT_EQ(r[2]->state(), 1);
    EXPECT_EQ(group.changes, 1);
    group.setCurrent(0);
    EXPECT_EQ(r[0]->state(), 1);
    EXPECT_EQ(r[2]->state(), 0);
    EXPECT_EQ(group.changes, 1) << "setCurrent tells nothing";
    group.setCurrent(7);
    EXPECT_EQ(group.current(), 0) << "a position outside the group changes nothing";
    group.setCurrent(2);
    // The group shrinks to r[1] and r[2], so the checked r[2] moves from position 2 to 1. Deleting
    // the checked member itself, further down, leaves -1.
    delete r[0];
    EXPECT_EQ(group.current(), 1) << "current follows the checked member when an earlier one leaves";
    EXPECT_EQ(group.buttons()[1], r[2]);
    delete r[2];
    EXPECT_EQ(group.current(), -1);
    // r[1] is the only member left and now stands at position 0.
    r[1]->activate();
    EXPECT_EQ(r[1]->state(), 1);
    EXPECT_EQ(group.current(), 0);
    group.setCurrent(-1);
    EXPECT_EQ(r[1]->state(), 0);
}

TEST(MsMenuArbiter, ChoosingTheCheckedButtonKeepsItChecked)
{
    MenuFixture f;
    RecordingArbiter group(f.menu, "g");
    auto *only = new MsMenuRadioButton(f.menu, "r", &group);
    only->activate();
    only->activate();
    EXPECT_EQ(only->state(), 1);
    // The hook runs for each choice, even when the current button stays the same.
    EXPECT_EQ(group.changes, 2);
}

TEST(MsMenuButton, AcceleratorRecordsAndShortcuts)
{
    MenuFixture f;
    auto *button = new MsMenuPushButton(f.menu, "b");
    button->setLabel("Save");
    // fVirt is 1 in every row, plus 4 for Shift, 8 for Ctrl and 16 for Alt: Shift+Ctrl+X gives 1 +
    // 4 + 8 = 13. The menu text keeps the order as written, while Qt puts Ctrl first.
    struct {
        const char *text;
        int fVirt;
        int key;
        const char *shown;
        const char *shortcut;
    } cases[] = {
        {"Ctrl+S", 9, 83, "Ctrl+S", "Ctrl+S"},
        {"Alt+F4", 17, 115, "Alt+F4", "Alt+F4"},
        {"F12", 1, 123, "F12", "F12"},
        {"Ctrl+Del", 9, 46, "Ctrl+Del", "Ctrl+Del"},
        {"Shift+Ctrl+X", 13, 88, "Shift+Ctrl+X", "Ctrl+Shift+X"},
        {"Ctrl+,", 9, 44, "Ctrl+,", "Ctrl+,"},
    };
    for (const auto &c : cases) {
        button->setAccelerator(c.text);
        EXPECT_EQ(button->acceleratorKey().fVirt, c.fVirt) << c.text;
        EXPECT_EQ(button->acceleratorKey().key, c.key) << c.text;
        EXPECT_EQ(button->acceleratorKey().cmd, button->commandId());
        EXPECT_EQ(std::string(button->menuText().text()), std::string("Save\t") + c.shown);
        EXPECT_EQ(button->shortcutKeys().toString().toStdString(), c.shortcut);
    }
    // The accelerator of the last row must not survive a text that cannot be read, so both the
    // record and the shortcut end up empty.
    button->setAccelerator("Ctrl+Esc");
    EXPECT_EQ(button->acceleratorKey().cmd, 0u) << "an unknown key makes none";
    EXPECT_TRUE(button->shortcutKeys().isEmpty());
    button->setAccelerator("Ctrl+S");
    button->clearAccelerator();
    EXPECT_EQ(std::string(button->menuText().text()), "Save");
}

TEST(MsPopUpMenu, ShowsSensitiveEntriesWithSeparatorsBetweenMenus)
{
    MenuFixture f;
    MsMenuBarButton *edit = titled(f.bar, "Edit");
    auto *other = new MsMenu(edit, "other");
    RecordingPushButton *a = new RecordingPushButton(f.menu, "a"), *b = new RecordingPushButton(f.menu, "b"),
                        *c = new RecordingPushButton(other, "c");
    a->setLabel("A");
    b->setLabel("B");
    c->setLabel("C");
    b->setSensitive(false);
    MsPopUpMenu popUp("p");
    VtList<MsMenuButton> entries;
    for (MsMenuButton *entry :
         {static_cast<MsMenuButton *>(a), static_cast<MsMenuButton *>(b), static_cast<MsMenuButton *>(c)})
        entries.append(entry);
    popUp.setEntries(entries);
    popUp.popUp(QPoint(10, 10));
    // b is insensitive and left out. The separator stands between A and C because they come from
    // different menus.
    EXPECT_EQ(MenuFixture::itemTexts(popUp.shownMenu()), "A,-,C");
    popUp.shownMenu()->hide();
    // Ids count the shown entries only, without b and the separator, so the second one is c.
    popUp.commandChosen(MsPopUpMenu::firstCommandId + 1);
    EXPECT_EQ(c->activations, 1);
    EXPECT_EQ(b->activations, 0);
    a->setSensitive(false);
    c->setSensitive(false);
    popUp.popUp(QPoint(10, 10));
    EXPECT_FALSE(popUp.shownMenu()->isVisible()) << "nothing shown when every entry is insensitive";
    delete c;
    EXPECT_EQ(popUp.entries().count(), 2) << "a deleted button leaves the pop-up menu";
}

// Adds one more entry each time it pops up.
struct GrowingPopUpMenu : MsPopUpMenu {
    using MsPopUpMenu::MsPopUpMenu;
    void poppedUp() override
    {
        // Works on a list of its own and hands it back through setEntries. The addition must
        // already appear in the menu this same popUp call shows.
        VtList<MsMenuButton> grown = entries();
        grown.append(extra);
        setEntries(grown);
    }
    // Must be set before the first popUp, as it is appended without a check.
    MsMenuButton *extra = nullptr;
};

TEST(MsPopUpMenu, PoppedUpMayChangeTheEntriesAndTheChoiceArrivesAfterwards)
{
    MenuFixture f;
    RecordingPushButton *a = new RecordingPushButton(f.menu, "a"), *b = new RecordingPushButton(f.menu, "b");
    a->setLabel("A");
    b->setLabel("B");
    GrowingPopUpMenu popUp("p");
    popUp.extra = b;
    VtList<MsMenuButton> entries;
    entries.append(a);
    popUp.setEntries(entries);
    popUp.popUp(QPoint(10, 10));
    // An ASSERT, because the next line takes the item at position 1.
    ASSERT_EQ(MenuFixture::itemTexts(popUp.shownMenu()), "A,B");
    popUp.shownMenu()->actions().at(1)->trigger();
    EXPECT_EQ(b->activations, 0) << "the choice is queued, outside Qt's signal handling";
    QCoreApplication::processEvents();
    EXPECT_EQ(b->activations, 1);
    EXPECT_EQ(a->activations, 0);
}

}  // namespace
}  // namespace pim
