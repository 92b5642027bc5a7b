// Connectors drawn through the window: mouse and key messages of the window system at client
// pixels, turned into world events by the drawing area, give the diagram the harness's events
// give.

#include "diagram/editor/tests/connectorfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::FlowDiagram;
using testing::insideOf;

// One user's gestures, by the window's messages or by the harness's events.
struct Gestures {
    virtual ~Gestures() = default;
    // The point is in world coordinates for both kinds of gesture, which lets one scenario run
    // unchanged through either; only the window's side turns it into pixels.
    virtual void click(const FPoint &at) = 0;
    virtual void escape() = 0;
};

struct WindowGestures : Gestures {
    explicit WindowGestures(FlowDiagram &fixture) : fixture(fixture) {}
    QPoint pixelOf(const FPoint &world)
    {
        // The area's own conversion is used, so its scale and scroll position count as they would
        // for a real pointer.
        return QPoint(fixture.area().deviceX(world.x), fixture.area().deviceY(world.y));
    }
    // The held buttons are those down after the event, as Qt reports them: a press of the left
    // button includes it, its release no longer does. sendEvent returns only once the event is
    // handled, so the local event object suffices.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *viewport = fixture.area().viewport();
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void click(const FPoint &at) override
    {
        const QPoint pixel = pixelOf(at);
        send(QEvent::MouseMove, pixel, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
    }
    // Keys go to the area itself, while the mouse events go to its viewport.
    void escape() override { QTest::keyClick(&fixture.area(), Qt::Key_Escape); }

    FlowDiagram &fixture;
};

struct HarnessGestures : Gestures {
    explicit HarnessGestures(FlowDiagram &fixture) : fixture(fixture) {}
    void click(const FPoint &at) override
    {
        fixture.move(at);
        fixture.press(at);
        fixture.release(at);
    }
    void escape() override { fixture.key(EscapeKey); }

    FlowDiagram &fixture;
};

using Scenario = std::function<void(FlowDiagram &, Gestures &)>;

// The diagram after the scenario, and whether its drawing was kept.
template <class Kind> std::string play(const Scenario &scenario, bool &kept)
{
    // Each run builds its own diagram, so the two ways of drawing cannot affect each other and
    // their texts can be compared.
    FlowDiagram fixture;
    fixture.area().setCurrentSymbol("data_flow");
    Kind gestures(fixture);
    scenario(fixture, gestures);
    // A kept drawing has become the undo command and left no command running. An unfinished one
    // would still be the current command.
    kept = fixture.area().undoCommand() && !fixture.area().currentCommand();
    return fixture.text();
}

TEST(ConnectorWindow, DrawingsByTheWindowsMessagesEqualTheHarnesss)
{
    const struct {
        const char *name;
        Scenario scenario;
    } cases[] = {
        {"two bends and escape",
         [](FlowDiagram &f, Gestures &g) {
             g.click(insideOf(f.process));
             g.click(FPoint(300, 460));
             g.click(FPoint(400, 470));
             // Escape comes in mid-drawing and must not end it: the click on the store still has
             // to finish a flow that counts as kept.
             g.escape();
             g.click(insideOf(f.store));
         }},
        {"a flow onto another flow's vertex",
         [](FlowDiagram &f, Gestures &g) {
             g.click(insideOf(f.actor));
             g.click(FPoint(300, 460));
             // The last click falls on the bend at (260, 300) of the diagram's own flow, so the
             // new flow ends on a vertex rather than on a node.
             g.click(FPoint(260, 300));
         }},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        bool byWindow = false, byHarness = false;
        const std::string window = play<WindowGestures>(each.scenario, byWindow);
        const std::string harness = play<HarnessGestures>(each.scenario, byHarness);
        EXPECT_TRUE(byWindow);
        EXPECT_TRUE(byHarness);
        EXPECT_EQ(window, harness);
        // Two runs that did nothing would also be equal, so the result must differ from an
        // untouched diagram too.
        EXPECT_NE(window, FlowDiagram().text());
    }
}

}  // namespace
}  // namespace pim
