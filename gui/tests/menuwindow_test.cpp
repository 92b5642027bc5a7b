// The menus on a shown main window, driven as a user would with QtTest.
#include "gui/menus/msmessagearea.h"
#include "gui/tests/menufixture.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

// The menu and its items are built first, then setUp(), then show and activation. ready keeps
// whether the window became active in time, and each test asserts it first, because Qt fires a
// shortcut only in an active window.
struct ShownWindow : MenuFixture {
    ShownWindow()
    {
        file->setLabel("File");
        save = new RecordingPushButton(menu, "save");
        save->setLabel("Save");
        save->setHintText("Saves the file");
        grid = new RecordingCheckButton(menu, "grid");
        grid->setLabel("Grid");
        area = new MsMessageArea(window.get(), "msg");
        window->setUp();
        window->resize(320, 200);
        window->show();
        window->activateWindow();
        ready = QTest::qWaitForWindowActive(window.get());
    }
    // Lets the posted commands run.
    static void settle() { QTest::qWait(20); }

    RecordingPushButton *save;
    RecordingCheckButton *grid;
    MsMessageArea *area;
    bool ready;
};

TEST(MenuWindow, AnAcceleratorRunsItsCommandOnceAndNotWhileInsensitive)
{
    ShownWindow w;
    ASSERT_TRUE(w.ready);
    w.save->setAccelerator("Ctrl+S");
    QTest::keyClick(w.window.get(), Qt::Key_S, Qt::ControlModifier);
    // The key press only posts the command, so the count is read after the loop has run for 20 ms.
    ShownWindow::settle();
    EXPECT_EQ(w.save->activations, 1);
    QTest::keyClick(w.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ShownWindow::settle();
    EXPECT_EQ(w.save->activations, 1) << "the modifiers must be exactly those shown";
    w.save->setSensitive(false);
    QTest::keyClick(w.window.get(), Qt::Key_S, Qt::ControlModifier);
    ShownWindow::settle();
    EXPECT_EQ(w.save->activations, 1);
    w.save->setSensitive(true);
    w.save->setAccelerator("F5");
    QTest::keyClick(w.window.get(), Qt::Key_S, Qt::ControlModifier);
    // One of these two key presses may count: 1 from before plus 1 for F5 makes 2. If Ctrl+S still
    // worked, the count would be 3.
    QTest::keyClick(w.window.get(), Qt::Key_F5);
    ShownWindow::settle();
    EXPECT_EQ(w.save->activations, 2) << "a new accelerator replaces the old one";
}

TEST(MenuWindow, OpeningAMenuRefreshesItsItemsAndHoveringShowsTheHint)
{
    ShownWindow w;
    ASSERT_TRUE(w.ready);
    // Both changes are made while the menu is closed, and the items are read only after it opens.
    w.grid->setState(1);
    w.save->setSensitive(false);
    QMenu *popup = w.file->popup();
    // QMenu::popup() returns at once, where exec() would block the test until the menu closed.
    popup->popup(w.window->mapToGlobal(QPoint(10, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    EXPECT_EQ(MenuFixture::itemTexts(popup), "Save,Grid");
    EXPECT_FALSE(w.save->item()->isEnabled());
    EXPECT_TRUE(w.grid->item()->isChecked());
    // hover() emits the action's signal directly, so the result does not depend on where the mouse
    // pointer is.
    w.save->item()->hover();
    EXPECT_EQ(w.area->currentMessage().toStdString(), "Saves the file");
    w.grid->item()->hover();
    EXPECT_TRUE(w.area->currentMessage().isEmpty()) << "an item without hint shows none";
    popup->hide();
    // The last hovered item had no hint, so the area was empty before the menu was hidden and must
    // stay so.
    EXPECT_TRUE(w.area->currentMessage().isEmpty());
}

TEST(MenuWindow, ChoosingItemsPostsTheirCommands)
{
    ShownWindow w;
    ASSERT_TRUE(w.ready);
    w.grid->item()->trigger();
    EXPECT_EQ(w.grid->state(), 0) << "the command runs from the loop, not inside the signal";
    EXPECT_FALSE(w.grid->item()->isChecked()) << "the item does not toggle itself";
    ShownWindow::settle();
    EXPECT_EQ(w.grid->state(), 1);
    EXPECT_EQ(w.grid->changes, 1);
}

}  // namespace
}  // namespace pim
