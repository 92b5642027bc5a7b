// The area fed by its window: mouse messages of the window system at client pixels, turned into
// world events by the drawing area, at two zooms; its pop-up menu; the paints of its changes.

#include "diagram/editor/tests/editorfixture.h"
#include "gui/menus/msdrareapopupmenu.h"
#include "gui/tests/menufixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>

namespace pim {
namespace {

using testing::AreaFixture;
using testing::CommandLog;
using testing::MakerRows;

struct WindowInputTest : AreaFixture<STDArea>, ::testing::Test {
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *viewport = area().viewport();
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    QPoint pixelOf(const FPoint &world) { return QPoint(area().deviceX(world.x), area().deviceY(world.y)); }

    CommandLog log;
    MakerRows rows;
};

TEST_F(WindowInputTest, ADragOfEightPixelsMovesAtEveryZoom)
{
    EditorComponent *state = node("state", FPoint(100, 100));
    rows.fillAll(&log);
    const struct {
        float zoom;
        int pixels;
        bool moves;
    } cases[] = {{1, 7, false}, {1, 8, true}, {2, 7, false}, {2, 8, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.zoom) + " " + std::to_string(c.pixels));
        area().endCurrentCommand(0, 0);
        area().setScale(c.zoom);
        area().setPanX(0);
        area().setPanY(0);
        rows.started.clear();
        const QPoint at = pixelOf(FPoint(110, 130));
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(area().hitComponent(), state);
        EXPECT_EQ(area().cursorKind(), EditorArea::nodeCursor);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, at + QPoint(c.pixels, 0), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(!rows.started.empty() && rows.started.back() == CommandKind::MoveGroup, c.moves);
        send(QEvent::MouseButtonRelease, at + QPoint(c.pixels, 0), Qt::LeftButton, Qt::NoButton);
    }
}

// A right press opens the area's menu where the press was, on what lies there: a component not
// selected yet becomes the only one selected, one in the selection keeps it, nothing deselects.
TEST_F(WindowInputTest, ARightPressOpensTheMenuAtThePressOnWhatLiesThere)
{
    EditorComponent *pressed = node("state", FPoint(100, 100));
    EditorComponent *other = node("state", FPoint(300, 100));
    area().deselectAll();
    other->select();
    MenuFixture menus;
    auto *entry = new RecordingPushButton(menus.menu, "remove");
    entry->setLabel("Remove");
    MsDrAreaPopUpMenu menu(&area(), "menu");
    VtList<MsMenuButton> entries;
    entries.append(entry);
    menu.setEntries(entries);
    const QPoint at = pixelOf(FPoint(110, 130));
    QTest::mousePress(area().viewport(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_NE(menu.shownMenu(), nullptr);
    EXPECT_TRUE(menu.shownMenu()->isVisible());
    EXPECT_EQ(menu.shownMenu()->geometry().topLeft(), area().viewport()->mapToGlobal(at));
    EXPECT_TRUE(pressed->selection());
    EXPECT_FALSE(other->selection());
    menu.shownMenu()->hide();
    QTest::mouseRelease(area().viewport(), Qt::RightButton, Qt::NoModifier, at);
    area().selectAll();
    QTest::mousePress(area().viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(menu.shownMenu()->isVisible());
    EXPECT_TRUE(pressed->selection());
    EXPECT_TRUE(other->selection());
    menu.shownMenu()->hide();
    QTest::mouseRelease(area().viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mousePress(area().viewport(), Qt::RightButton, Qt::NoModifier, pixelOf(FPoint(200, 250)));
    EXPECT_TRUE(menu.shownMenu()->isVisible());
    EXPECT_FALSE(pressed->selection());
    EXPECT_FALSE(other->selection());
    menu.shownMenu()->hide();
}

// The paints the window system asks of a widget.
struct PaintCounter : QObject {
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Every change of a colour, a font or the zoom draws the diagram once and the window shows it in
// one paint, however many texts the change lays out again.
TEST_F(WindowInputTest, EachColourFontOrZoomChangeDrawsAndPaintsOnce)
{
    for (int i = 0; i < 6; ++i) node("state", FPoint(float(40 + 60 * i), float(40 + 30 * i)));
    PaintCounter counter;
    area().viewport()->installEventFilter(&counter);
    QTest::qWait(20);
    const struct {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"foreground", [&] { area().setAreaForeground(Color(200, 0, 0)); }},
        {"background", [&] { area().setAreaBackground(Color(0, 0, 90)); }},
        {"selection colour", [&] { area().setAreaSelectionColor(Color(0, 160, 0)); }},
        {"normal font", [&] { area().setNormalFont(FontSpec("Arial-normal-20-0")); }},
        {"bold font", [&] { area().setBoldFont(FontSpec("Arial-bold-22-0")); }},
        {"annotation font", [&] { area().setAnnotationFont(FontSpec("Arial-normal-9-0")); }},
        {"zoom", [&] { area().setScale(2); }},
        {"zoom back", [&] { area().setScale(1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        area().draws = 0;
        counter.paints = 0;
        c.change();
        EXPECT_EQ(area().draws, 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
        // Time for a second paint, if one were coming.
        QTest::qWait(30);
        EXPECT_EQ(counter.paints, 1);
    }
    area().viewport()->removeEventFilter(&counter);
    // What was painted is the last background.
    EXPECT_EQ(area().viewport()->grab().toImage().pixelColor(2, 2), QColor(0, 0, 90));
}

}  // namespace
}  // namespace pim
