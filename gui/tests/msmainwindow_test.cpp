/*
 * Drives main windows through Qt's event loop: focus, layout, showing, closing, geometry text and
 * commands. Most tests build a window on the heap or the stack, call setUp() and then show it,
 * because children, shortcuts and geometry take effect at setUp(). Checks that depend on the
 * window system wait for exposure or process events first. The current main window is state shared
 * by the process, so each test destroys the windows it makes. The last test saves pictures of a
 * window and a dialog instead of comparing values.
 */
#include "gui/kernel/msmainwindow.h"

#include "gui/dialogs/mspopupdialog.h"
#include "gui/kernel/mscommandtarget.h"
#include "gui/layout/msdlgcolumn.h"
#include "gui/layout/msdlgrow.h"
#include "gui/tests/fixturecontrol.h"
#include "gui/tests/testapplication.h"

#include <QDir>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace pim {
namespace {

// Counts the two hooks and does nothing else in them, so what the window does after a close
// request is the base class's behaviour alone.
class CountingMainWindow : public MsMainWindow {
public:
    explicit CountingMainWindow(const char *name) : MsMainWindow(name) {}
    void closed() override { ++closedCount; }
    void firstExposed() override { ++exposedCount; }
    int closedCount = 0;
    int exposedCount = 0;
};

// A main window whose client column holds two rows of fixture controls: {a, b} and {c}.
struct Window {
    Window()
    {
        testApplication();
        window = new CountingMainWindow("main");
        column = new MsDlgColumn(window, "column");
        row1 = new MsDlgRow(column, "row1");
        a = new FixtureControl(row1, "a");
        b = new FixtureControl(row1, "b");
        row2 = new MsDlgRow(column, "row2");
        c = new FixtureControl(row2, "c");
    }
    ~Window() { delete window; }

    // ASSERT_TRUE needs a function returning void. When it fails it leaves only show(), and the
    // calling test goes on.
    void show()
    {
        window->setUp();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // The focus of the window after pressing the key on the focused control.
    const char *press(Qt::Key key)
    {
        QWidget *focused = window->focusWidget();
        if (!focused) return "none";
        // Real keyboards send Backtab together with Shift, so the event is built the same way.
        QTest::keyClick(focused, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // QWidget and MsDlgElement are separate bases of a control, so the step from one to the
        // other needs dynamic_cast. A focused widget that is no element gives null and is reported
        // as "none".
        auto *element = dynamic_cast<MsDlgElement *>(window->focusWidget());
        return element ? element->name().text() : "none";
    }

    CountingMainWindow *window;
    MsDlgColumn *column;
    MsDlgRow *row1, *row2;
    FixtureControl *a, *b, *c;
};

TEST(MsMainWindowWidgets, TabAndShiftTabFollowTheElementTreeAcrossNestedRows)
{
    Window w;
    w.show();
    EXPECT_EQ(w.window->focusWidget(), w.a);
    EXPECT_STREQ(w.press(Qt::Key_Tab), "b");
    EXPECT_STREQ(w.press(Qt::Key_Tab), "c");
    EXPECT_STREQ(w.press(Qt::Key_Tab), "a");
    EXPECT_STREQ(w.press(Qt::Key_Backtab), "c");
    // Disabling the row takes a and b out of the tab order. The focus is on c, the only control
    // left, so Tab comes round to c again.
    w.row1->setEnabled(false);
    EXPECT_STREQ(w.press(Qt::Key_Tab), "c");
}

TEST(MsMainWindowWidgets, AResizeRearrangesNestedRowsAndColumns)
{
    Window w;
    // Only b gets a stretch factor, so b should take nearly all of the 100 pixels added below. The
    // check asks for more than 90.
    w.b->setStretchFactors(10, 0, 0, 0);
    w.show();
    int before = w.b->width();
    w.window->resize(w.window->width() + 100, w.window->height() + 40);
    QCoreApplication::processEvents();
    // The stretching child takes the new room to the end of its row, inside the column.
    EXPECT_GT(w.b->width(), before + 90);
    // Nothing is left over at the right: the position, width and margin of b add up to the row's
    // width, and the row fills the column.
    EXPECT_EQ(w.b->x() + w.b->width() + w.b->horMargin(), w.row1->width());
    EXPECT_EQ(w.row1->width(), w.column->width());
    EXPECT_EQ(w.c->x(), w.c->horMargin());
}

TEST(MsMainWindowWidgets, ForceRelayoutPlacesANestedSizeChangeAtTheSameWindowSize)
{
    Window w;
    w.show();
    QSize size = w.window->size();
    int bBefore = w.b->x(), columnHeight = w.column->naturalHeight();
    // This changes only the natural size of a, inside a nested row. The window keeps its size, so
    // no resize event would lay out the tree, and forceRelayout() has to do it.
    w.a->setSize(w.a->naturalWidth() + 30, w.a->naturalHeight() + 10);
    w.window->forceRelayout();
    EXPECT_EQ(w.window->size(), size);
    EXPECT_EQ(w.a->width(), w.a->naturalWidth());
    // The 10 pixels added to a pass up through row1 to the column's natural height, while b moves
    // because a is now 30 pixels wider.
    EXPECT_EQ(w.column->naturalHeight(), columnHeight + 10);
    EXPECT_NE(w.b->x(), bBefore);
}

TEST(MsMainWindowWidgets, PopUpBeforeTheLoopShowsTheWindowWhenTheLoopStarts)
{
    MsGuiApplication &application = testGuiApplication();
    auto *window = new CountingMainWindow("main");
    window->popUp();
    // popUp() before run() leaves the window hidden; it is shown once the loop starts.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(application.showCommand(), MsGuiApplication::SHOW_DEFAULT);
    bool shownInLoop = false;
    QTimer::singleShot(0, [&] {
        // Visibility is read before the delete, as the window is gone afterwards. The zero timer
        // fires only inside the loop, so the window must have been shown by then.
        shownInLoop = window->isVisible();
        delete window;  // the application's main window: the loop ends
    });
    EXPECT_EQ(application.run(), 0);
    EXPECT_TRUE(shownInLoop);
}

TEST(MsMainWindowWidgets, PopUpRestoresAMinimisedWindow)
{
    Window w;
    w.show();
    w.window->showMinimized();
    QCoreApplication::processEvents();
    w.window->popUp();
    EXPECT_FALSE(w.window->isMinimized());
    EXPECT_TRUE(w.window->isVisible());
}

TEST(MsMainWindowWidgets, ClosingOnlyCallsClosedAndFirstExposedFiresOnce)
{
    Window w;
    w.show();
    // The hook is not called during show(), so the macro polls for it for up to 2 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(w.window->exposedCount, 1, 2000);
    EXPECT_TRUE(w.window->guiReady());
    w.window->close();
    EXPECT_EQ(w.window->closedCount, 1);
    // close() reports through closed() and leaves the window up; hiding or deleting it is left to
    // the hook.
    EXPECT_TRUE(w.window->isVisible());
    w.window->repaint();
    // Hiding and showing exposes the window anew, which must not call the hook a second time.
    w.window->hide();
    w.window->show();
    QTest::qWait(50);
    EXPECT_EQ(w.window->exposedCount, 1);

    CountingMainWindow second("second");
    second.setUp();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    QTest::qWait(50);
    // The second window was exposed too, but while w exists the hook is not called for it.
    EXPECT_EQ(second.exposedCount, 0);
}

TEST(MsMainWindowWidgets, OnlyItsOwnDestructionClearsTheCurrentMainWindow)
{
    testApplication();
    auto *first = new MsMainWindow("first");
    auto *second = new MsMainWindow("second");
    EXPECT_EQ(MsMainWindow::current(), second);
    // first is no longer current, so deleting it must leave the pointer to second alone.
    delete first;
    EXPECT_EQ(MsMainWindow::current(), second);
    auto *third = new MsMainWindow("third");
    delete third;
    // After third has come and gone, second is the current window. Only deleting second itself
    // gives null.
    EXPECT_EQ(MsMainWindow::current(), second);
    delete second;
    EXPECT_EQ(MsMainWindow::current(), nullptr);
}

TEST(MsMainWindowWidgets, GeometryBeforeAndAfterSetUp)
{
    testApplication();
    MsMainWindow window("main");
    EXPECT_EQ(window.geometryText(), String("0x0+0+0"));
    // Text that cannot be read as a geometry is ignored, and the stored value stays.
    window.setGeometryText("garbage");
    EXPECT_EQ(window.geometryText(), String("0x0+0+0"));
    window.setGeometryText("400x300+10+20");
    EXPECT_EQ(window.geometryText(), String("400x300+10+20"));
    window.setUp();
    EXPECT_EQ(window.geometryText(), String("400x300+10+20"));
    window.setGeometryText("10x10+0+0");
    // After setUp() the geometry text is no longer taken: the window keeps 400x300+10+20.
    EXPECT_EQ(window.geometryText(), String("400x300+10+20"));
}

TEST(MsMainWindowWidgets, WithoutAClientTheSizeComesFromTheFrame)
{
    testApplication();
    MsMainWindow window("main");
    window.setUp();
    // 2 x (border + frame) wide (and the widget's one pixel); caption, menu and 2 x (border +
    // frame) high.
    EXPECT_EQ(window.geometryText().view().substr(0, 5), "11x48");
}

// Supplies what the window asks of a command: popUpLabel() comes back as the tooltip, and
// shortcutKeys() becomes a QShortcut at setUp().
class RecordingCommand : public MsCommandTarget {
public:
    void activate() override { ++activations; }
    String popUpLabel() const override { return "Save the file"; }
    QKeySequence shortcutKeys() const override { return QKeySequence(Qt::CTRL | Qt::Key_S); }
    int activations = 0;
};

TEST(MsMainWindowWidgets, CommandsByIdWithTheirAcceleratorsAsShortcuts)
{
    testApplication();
    MsMainWindow window("main");
    RecordingCommand save;
    window.registerCommand(25000, &save);
    // onCommand() runs the command directly, so the count is 1 without any event processing. The
    // shortcut further down posts it instead.
    window.onCommand(25000);
    window.onCommand(25001);  // no command: ignored
    EXPECT_EQ(save.activations, 1);
    EXPECT_EQ(window.tooltipText(25000), String("Save the file"));
    EXPECT_TRUE(window.tooltipText(25001).isEmpty());
    window.setUp();
    QList<QShortcut *> shortcuts = window.findChildren<QShortcut *>();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts[0]->key(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Emitting the signal by hand spares the test from showing and activating the window.
    emit shortcuts[0]->activated();
    EXPECT_EQ(save.activations, 1) << "the command is posted";
    QCoreApplication::processEvents();
    EXPECT_EQ(save.activations, 2);
    window.removeAccelerator(25000);
    window.unregisterCommand(25000);
    // The shortcut is gone at once, with no events processed in between; one waiting for
    // deleteLater() would still be found here.
    EXPECT_TRUE(window.findChildren<QShortcut *>().isEmpty());
    window.onCommand(25000);
    EXPECT_EQ(save.activations, 2);
}

// A plain dialog with its own top-level widget, for the screenshot of a dialog.
class FixtureDialog : public QWidget, public MsPopupDialog {
public:
    // The dialog is its own window. children(), font(), setFont() and window() exist in both
    // bases, so the declarations below pick the dialog's versions; without them the calls would be
    // ambiguous.
    FixtureDialog() : MsPopupDialog("dialog") { setWindow(this); }
    using MsGuiParent::children;
    using MsPopupDialog::font;
    using MsPopupDialog::setFont;
    QWidget *window() const { return MsGuiParent::window(); }
    // The order matters: the children are set up before their natural sizes are measured, and the
    // window and content are sized before the tree is laid out. The first child is the content, so
    // there must be one. It gets 8 pixels of margin on each side: a content of 200 x 50 makes a
    // window of 216 x 66.
    void setUpWindow() override
    {
        setUpChildren();
        refreshNaturalSizes();
        MsDlgElement *content = children().first();
        resize(content->naturalWidth() + 16, content->naturalHeight() + 16);
        content->window()->setGeometry(8, 8, content->naturalWidth(), content->naturalHeight());
        layOutTree();
    }
    void resizeEvent(QResizeEvent *) override {}
};

// grab() renders the widget itself, so other windows on the screen do not show in the picture. The
// folder is made in the working directory, and mkpath() also succeeds when it exists already.
void saveScreenshot(QWidget *widget, const char *file)
{
    QDir().mkpath("screenshots");
    ASSERT_TRUE(widget->grab().save(QString("screenshots/") + file));
}

TEST(MsMainWindowWidgets, Screenshots)
{
    Window w;
    w.window->setTitle("Main window");
    // d joins row2 before show() calls setUp(), so it is set up and measured with the other
    // controls.
    new FixtureControl(w.row2, "d");
    w.show();
    w.window->resize(w.window->width() + 60, w.window->height() + 20);
    QTest::qWait(20);
    saveScreenshot(w.window, "mainwindow.png");

    FixtureDialog dialog;
    auto *column = new MsDlgColumn(&dialog, "form");
    auto *names = new MsDlgRow(column, "names");
    new FixtureControl(names, "first name");
    new FixtureControl(names, "last name");
    auto *buttons = new MsDlgRow(column, "buttons");
    buttons->setSpaceType(SPACE_EVEN);
    new FixtureControl(buttons, "OK");
    new FixtureControl(buttons, "Cancel");
    dialog.setWindowTitle("Dialog");
    dialog.setUp();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    saveScreenshot(&dialog, "dialog.png");
}

}  // namespace
}  // namespace pim
