/*
 * Checks when the splash may appear, where it is placed and what ends it: its time, a left click
 * or the first dialog. MsSplash::current() is the one slot for the splash, and it empties before
 * the object is deleted. The tests therefore hold the splash in a QPointer, which turns null on
 * deletion, and wait for both. They never delete it themselves.
 */
#include "gui/core/guitoolkit.h"
#include "gui/dialogs/mssplash.h"

#include "gui/dialogs/mstemplatedialog.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tests/testapplication.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

// The splash takes its size from this picture, so 500 x 300 returns in the checks below.
QImage picture()
{
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

// Runs the loop until the splash is gone from the slot and from memory, or a second passed.
// Waits for the splash to go, for at most half a minute: a guard, not a schedule.
bool closedAndDeleted(const QPointer<MsSplash> &splash)
{
    // 3000 rounds of 10 ms make the half minute; the loop ends as soon as both pointer and slot
    // are empty.
    for (int round = 0; round < 3000 && (splash || MsSplash::current()); ++round) {
        QTest::qWait(10);
        // Deletions asked for with deleteLater() wait for an event loop to take them up. The test
        // runs none of its own, so they are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return !splash && !MsSplash::current();
}

TEST(MsSplash, OnlyTheDeskScriptInAnyCaseShowsIt)
{
    // Only the last part of the path counts, without its extension and in any case.
    // "scripts/desk.tk" matches, while "desk.d/start.tcl" has the word only in its folder.
    for (const char *word : {"desk.tcl", "DESK.TCL", "/home/u/Desk", "desk", "scripts/desk.tk"})
        EXPECT_TRUE(GuiToolkit::isDeskScript(word)) << word;
    for (const char *word : {"desktop.tcl", "mydesk.tcl", "desk.d/start.tcl", "", "--"})
        EXPECT_FALSE(GuiToolkit::isDeskScript(word)) << word;
    EXPECT_FALSE(GuiToolkit::isDeskScript(nullptr));
}

TEST(MsSplash, CentredOnTheDesktopWhateverItsSize)
{
    struct Case {
        WindowRect desktop, expected;
    };
    // Each offset is half the room left plus the desktop's origin: 1920 + (1920 - 500) / 2 = 2630.
    // On a desktop smaller than the picture it goes negative: (400 - 500) / 2 = -50.
    const Case cases[] = {
        {{0, 0, 1024, 768}, {262, 234, 500, 300}},
        {{1920, 0, 1920, 1080}, {2630, 390, 500, 300}},
        {{0, 0, 400, 200}, {-50, -50, 500, 300}},
    };
    for (const Case &c : cases) EXPECT_EQ(MsSplash::centred(500, 300, c.desktop), c.expected) << c.desktop.width;
}

TEST(MsSplash, TheTimeEndsIt)
{
    testApplication();
    // Long enough that showing it on a loaded machine does not outlast it.
    QPointer<MsSplash> splash = new MsSplash(nullptr, picture(), 1000);
    splash->show();
    EXPECT_EQ(MsSplash::current(), splash.data());
    EXPECT_EQ(splash->windowTitle(), QString("Vantorim"));
    EXPECT_EQ(splash->size(), QSize(500, 300));
    EXPECT_TRUE(closedAndDeleted(splash));
}

TEST(MsSplash, ALeftClickOnAnyWindowOfTheProgramEndsIt)
{
    testApplication();
    QWidget other;
    other.resize(100, 100);
    other.show();
    // A minute is far longer than the test takes, so only the click can be what ends the splash.
    QPointer<MsSplash> splash = new MsSplash(nullptr, picture(), 60000);
    splash->show();
    QTest::mouseClick(&other, Qt::RightButton);
    EXPECT_EQ(MsSplash::current(), splash.data());
    QTest::mouseClick(&other, Qt::LeftButton);
    // The slot is empty right after the click, before any waiting; the object itself goes later.
    EXPECT_EQ(MsSplash::current(), nullptr);
    EXPECT_TRUE(closedAndDeleted(splash));
}

TEST(MsSplash, TheFirstPopUpEndsItAndLaterOnesFindNone)
{
    testApplication();
    MsMainWindow main("main");
    main.setUp();
    QPointer<MsSplash> splash = new MsSplash(nullptr, picture(), 60000);
    splash->show();
    MsTemplateDialog dialog(&main, "d");
    dialog.popUp();
    EXPECT_EQ(MsSplash::current(), nullptr);
    EXPECT_TRUE(closedAndDeleted(splash));
    dialog.popDown();
    // The second popUp() runs with no splash left and must cope with the empty slot.
    dialog.popUp();
    EXPECT_EQ(MsSplash::current(), nullptr);
    dialog.popDown();
}

}  // namespace
}  // namespace pim
