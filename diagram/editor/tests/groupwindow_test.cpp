// The group, vertex and untying commands driven by real mouse messages in the shown window,
// at client pixels, against the same gestures fed to the harness as world events: the two
// diagrams must come out the same.

#include "diagram/editor/commands/connectors/insertvertex.h"
#include "diagram/editor/commands/groups/movegroup.h"
#include "diagram/editor/commands/connectors/untieend.h"
#include "diagram/editor/tests/groupfixture.h"

#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::FlowsAtAVertex;

// A gesture as presses, motions and releases at world points, in order.
struct Step {
    enum Kind { press, motion, release } kind;
    FPoint at;
};

// Two equal fixtures take the same gestures, one through Qt's mouse events and one by direct
// calls. Grid and scale are set alike on both, since a difference there would change where points
// land and the texts could no longer be compared.
struct WindowAndHarness {
    WindowAndHarness()
    {
        for (FlowsAtAVertex *fixture : {&window, &harness}) {
            fixture->area().setGridDelta(8);
            fixture->area().setScale(1.5f);
        }
    }
    QPoint pixel(const FPoint &at) { return QPoint(window.area().deviceX(at.x), window.area().deviceY(at.y)); }
    // Gives the world origin of the one-pixel square, so a point lying between pixels does not
    // come back exactly as it went into pixel().
    FPoint world(const QPoint &pixel) { return window.area().worldRectangle(QRect(pixel, QSize(1, 1))).origin; }
    // The steps as window messages, and as the world points of the pixels they hit.
    void play(const std::vector<Step> &steps)
    {
        QWidget *viewport = window.area().viewport();
        bool held = false;
        for (const Step &step : steps) {
            const QPoint at = pixel(step.at);
            // The window can only be told whole pixels. The harness therefore gets the point of
            // the pixel hit, not step.at, or the rounding alone would make the two diagrams
            // differ.
            const FPoint fed = world(at);
            switch (step.kind) {
                case Step::press:
                    // The pointer is brought to the spot before the button goes down, on both
                    // sides, so the press finds the hover already there.
                    QTest::mouseMove(viewport, at);
                    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
                    harness.move(fed);
                    harness.press(fed);
                    held = true;
                    break;
                case Step::motion:
                    QTest::mouseMove(viewport, at);
                    // The harness keeps no button state of its own here, so each motion has to say
                    // whether it is a drag or a plain hover.
                    harness.move(fed, held ? LeftButtonHeld : 0);
                    break;
                case Step::release:
                    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
                    harness.release(fed);
                    held = false;
                    break;
            }
        }
    }

    // Members are built in the order of declaration: swapping these two would leave the harness's
    // window shown last, over the one that gets the mouse events.
    FlowsAtAVertex harness;
    FlowsAtAVertex window;  // the active window, shown last
};

TEST(GroupWindowTest, AGroupDraggedByTheMouseEqualsTheHarness)
{
    WindowAndHarness both;
    for (FlowsAtAVertex *fixture : {&both.window, &both.harness}) {
        fixture->left->select();
        fixture->store->select();
    }
    const FPoint from = testing::insideOf(both.window.left);
    both.play({{Step::press, from},
               {Step::motion, from + FPoint(20, 10)},
               {Step::motion, from + FPoint(73, 41)},
               {Step::release, from + FPoint(73, 41)}});
    EXPECT_TRUE(both.window.kept<MoveGroup>());
    // Compared with an untouched fixture, so that two diagrams that both stayed as they were do
    // not pass as equal.
    EXPECT_NE(both.window.text(), FlowsAtAVertex().text());
    EXPECT_EQ(both.window.text(), both.harness.text());
}

TEST(GroupWindowTest, AVertexInsertedAndDraggedByTheMouseEqualsTheHarness)
{
    WindowAndHarness both;
    for (FlowsAtAVertex *fixture : {&both.window, &both.harness}) fixture->area().setCurrentSymbol("Vertex");
    const FPoint on = both.window.middleOf(both.window.out);
    both.play({{Step::press, on},
               {Step::motion, on + FPoint(10, 30)},
               {Step::motion, on + FPoint(-12, 71)},
               {Step::release, on + FPoint(-12, 71)}});
    EXPECT_TRUE(both.window.kept<InsertVertex>());
    EXPECT_EQ(both.window.text(), both.harness.text());
}

TEST(GroupWindowTest, AnEndUntiedAndReattachedByTheMouseEqualsTheHarness)
{
    WindowAndHarness both;
    const FPoint from = both.window.nearEnd(both.window.out);
    const FPoint bend(610, 430);
    const FPoint onto = testing::footOf(both.window.left);
    // The first release leaves the end loose at the bend, a click there follows, and the motion to
    // the new component runs with no button held. The last press alone must complete the command.
    both.play({{Step::press, from},
               {Step::motion, from + FPoint(20, 30)},
               {Step::motion, bend},
               {Step::release, bend},
               {Step::press, bend},
               {Step::release, bend},
               {Step::motion, onto},
               {Step::press, onto}});
    EXPECT_TRUE(both.window.kept<UntieEnd>());
    EXPECT_EQ(both.window.out->toComponent(), both.window.left);
    EXPECT_EQ(both.window.text(), both.harness.text());
    // The checks above run while the button is still down. This release goes to the window only,
    // after the comparison, so that Qt is not left with a pressed button.
    QTest::mouseRelease(both.window.area().viewport(), Qt::LeftButton, Qt::NoModifier, both.pixel(onto));
}

}  // namespace
}  // namespace pim
