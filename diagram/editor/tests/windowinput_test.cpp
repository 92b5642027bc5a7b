// The area fed by its window: mouse messages of the window system at client pixels, turned into
// world events by the drawing area, at two zooms.

#include "diagram/editor/tests/editorfixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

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
    QPoint pixelOf(const FPoint &world)
    {
        return QPoint(area().deviceX(world.x), area().deviceY(world.y));
    }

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

}  // namespace
}  // namespace pim
