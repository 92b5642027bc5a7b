// Resizing a node by its handles: the ghost the area draws while the button is held (read from a
// recording device), per resize mode and placement and within the limits of the host and of
// what the node carries; the box the release applies; undo and redo with the connector ends.

#include "diagram/components/framework/editorconode.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/editor/commands/nodes/resizeobject.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/editorfixture.h"
#include "graphics/devices/grrecordingdevice.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grnodeselection.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace pim {
namespace resizeobject_test {

using testing::AreaFixture;

// Gives left, top, width and height, whereas the recorder describes a rectangle by two opposite
// corners, so the two forms must not be compared with each other. The %g format rounds to six
// significant digits, which hides smaller float noise.
std::string boxWords(const FRectangle &box)
{
    char text[96];
    std::snprintf(text, sizeof text, "%g,%g %g,%g", box.x(), box.y(), box.width, box.height);
    return text;
}

EGraphNode *graphNode(EditorComponent *component)
{
    return rttiCast<EGraphNode>(component);
}

// The centre of the selected node's handle.
FPoint handlePoint(EditorComponent *component, int handle)
{
    // The node must be selected, as the handles belong to the selection of its drawing. In the
    // tests below 0 is the bottom left handle, 1 the top left, 4 the left, 5 the right, 6 the top
    // and 7 the bottom one.
    return graphNode(component)->drawing()->selection()->handles()[handle]->center();
}

// The last rectangle the picture draws: the ghost lies on top of everything.
template <class Kind> std::string drawnGhost(AreaFixture<Kind> &fixture)
{
    GrRecordingDevice recorder;
    CompCollection &picture = fixture.collection();
    // The window's device is kept and put back after the drawing, because the recorder is local
    // and the picture would otherwise go on pointing to it after the return.
    GrDevice *window = picture.device();
    picture.setDevice(&recorder);
    picture.drawAll();
    picture.setDevice(window);
    // Searched from the back, so the first rectangle met is the last one drawn. Without a ghost
    // this may belong to a node, so a test that expects the ghost gone looks for its coordinates
    // instead.
    for (auto call = recorder.calls().rbegin(); call != recorder.calls().rend(); ++call)
        if (call->kind == GrRecordedCall::Rectangle) return call->describe();
    return "no rectangle";
}

// Selects the node and presses its handle: the area starts the resize.
template <class Kind> ResizeObject *pressHandle(AreaFixture<Kind> &fixture, EditorComponent *node, int handle)
{
    // Other selections go first, so that the press meets the handles of this node alone. A press
    // that starts something other than a resize gives null, which callers must check.
    fixture.collection().deselectAll();
    node->select();
    fixture.press(handlePoint(node, handle));
    return dynamic_cast<ResizeObject *>(fixture.area().currentCommand());
}

template <class Kind> struct Drag {
    const char *name;
    // Builds the diagram and answers the node to resize.
    std::function<EditorComponent *(AreaFixture<Kind> &)> build;
    int handle;
    // Pointer positions sent in turn with the button held; a refused one leaves the ghost of the
    // one before.
    std::vector<FPoint> motions;
    // The two opposite corners of the ghost expected after the last motion, in the recorder's
    // words.
    const char *ghost;
};

template <class Kind> void expectGhosts(const std::vector<Drag<Kind>> &drags, int grid = 1)
{
    for (const Drag<Kind> &drag : drags) {
        SCOPED_TRACE(drag.name);
        // A new area for the drag, so that no node or ghost of the row before is drawn. It is
        // destroyed with the resize still running, since the button is not released here.
        AreaFixture<Kind> fixture;
        fixture.area().setGridDelta(grid);
        EditorComponent *node = drag.build(fixture);
        ResizeObject *resize = pressHandle(fixture, node, drag.handle);
        ASSERT_NE(resize, nullptr);
        for (const FPoint &at : drag.motions) fixture.move(at, LeftButtonHeld);
        EXPECT_EQ(drawnGhost(fixture), drag.ghost);
        EXPECT_EQ(fixture.area().currentCommand(), resize);
    }
}

// The lambda holds copies of the point and of the type's pointer, not of its characters, so the
// type must be a literal or outlive the drags.
template <class Kind> std::function<EditorComponent *(AreaFixture<Kind> &)> plain(const char *type, FPoint at)
{
    return [type, at](AreaFixture<Kind> &fixture) { return fixture.node(type, at); };
}

// A super state (100,100) 200 x 200 carrying a history state at (150,150).
EditorComponent *stateWithHistory(AreaFixture<STDArea> &fixture)
{
    EditorComponent *super = fixture.node("super_state", FPoint(100, 100));
    fixture.connectedNode("history_state", super, FPoint(150, 150));
    return super;
}

// A state diagram on a grid of one unit.
struct ResizeTest : AreaFixture<STDArea>, ::testing::Test {
    ResizeTest() { area().setGridDelta(1); }
};

TEST(ResizeObjectTest, TheGhostFollowsEachModeWithinTheMinimum)
{
    // The minimum traced: with its left edge at 100 a state takes the right edge at 120 but not at
    // 119, so the ghost keeps the 160 of the motion before. The two axes are judged apart: a top
    // at 150 is too near the bottom at 160 and is refused, while the left edge of the same motion
    // goes to 53.
    const FPoint state(100, 100);  // a state is 120 x 60, its top left edge placed
    // Centred symbols mirror the pointer's distance from the centre: std_class has its centre at x
    // 160, so 250 gives 90 to both sides, from 70 to 250. The start state takes the greater
    // distance at a corner: from (107,107) to (130,120) they are 23 and 13, so its box runs from
    // 84 to 130 on both axes. The carried history state begins at x 150, so the left edge may come
    // to 150 but not to 160.
    expectGhosts<STDArea>({
        {"the right handle", plain<STDArea>("state", state), 5, {{250, 300}}, "rectangle (100,100) (250,160)"},
        {"the right edge stops more than 19 right of the left",
         plain<STDArea>("state", state),
         5,
         {{160, 120}, {119, 120}},
         "rectangle (100,100) (160,160)"},
        {"just past the minimum", plain<STDArea>("state", state), 5, {{120, 120}}, "rectangle (100,100) (120,160)"},
        {"the top left corner", plain<STDArea>("state", state), 1, {{53, 47}}, "rectangle (53,47) (220,160)"},
        {"a corner whose other edge is out moves one edge",
         plain<STDArea>("state", state),
         1,
         {{53, 150}},
         "rectangle (53,100) (220,160)"},
        {"the bottom left corner", plain<STDArea>("state", state), 0, {{60, 200}}, "rectangle (60,100) (220,200)"},
        {"the bottom middle", plain<STDArea>("state", state), 7, {{10, 200}}, "rectangle (100,100) (220,200)"},
        // A class symbol of the state diagram grows around its centre (160,120).
        {"centred, mode 2", plain<STDArea>("std_class", state), 5, {{250, 300}}, "rectangle (70,100) (250,140)"},
        {"centred, not past the inner limit",
         plain<STDArea>("std_class", state),
         5,
         {{165, 120}},
         "rectangle (100,100) (220,140)"},
        // The start state, 14 x 14 with its centre at (107,107), keeps its ratio.
        {"mode 3 along x", plain<STDArea>("start_state", state), 3, {{130, 120}}, "rectangle (84,84) (130,130)"},
        {"mode 3 along y", plain<STDArea>("start_state", state), 3, {{115, 140}}, "rectangle (74,74) (140,140)"},
        {"mode 3 by a side handle",
         plain<STDArea>("start_state", state),
         5,
         {{137, 107}},
         "rectangle (77,77) (137,137)"},
        // A horizontal bar (60 x 3) shows a ghost 9 above and below; a vertical one 9 aside.
        {"width only", plain<STDArea>("hor_compl_trans", state), 5, {{200, 400}}, "rectangle (100,91) (200,112)"},
        {"width only: the top handle does nothing",
         plain<STDArea>("hor_compl_trans", state),
         6,
         {{200, 40}},
         "rectangle (100,91) (160,112)"},
        {"height only", plain<STDArea>("ver_compl_trans", state), 7, {{300, 200}}, "rectangle (91,100) (112,200)"},
        {"a carried node stops the left edge", stateWithHistory, 4, {{160, 200}}, "rectangle (100,100) (300,300)"},
        {"up to the carried node", stateWithHistory, 4, {{150, 200}}, "rectangle (150,100) (300,300)"},
        {"a carried node stops the right edge", stateWithHistory, 5, {{165, 200}}, "rectangle (100,100) (300,300)"},
    });
}

TEST(ResizeObjectTest, LeftAndTopEdgesSnapToTheGridRightAndBottomOnesFollowThePointer)
{
    const FPoint state(100, 100);
    // With the grid at 10 the left edge goes from 73 to 70 and the top from 44 to 40, while the
    // right edge stays at 263. The edges that the handle does not hold keep their place.
    expectGhosts<STDArea>(
        {{"the left edge", plain<STDArea>("state", state), 4, {{73, 120}}, "rectangle (70,100) (220,160)"},
         {"the right edge", plain<STDArea>("state", state), 5, {{263, 127}}, "rectangle (100,100) (263,160)"},
         {"the top left corner", plain<STDArea>("state", state), 1, {{73, 44}}, "rectangle (70,40) (220,160)"},
         {"width only, the left edge",
          plain<STDArea>("hor_compl_trans", state),
          4,
          {{43, 0}},
          "rectangle (40,91) (160,112)"}},
        10);
}

// A lifeline at (100,100) with an activation on it and a termination at its foot.
struct Lifeline {
    EditorComponent *line;
    EditorComponent *activation;
    EditorComponent *termination;
};

Lifeline lifeline(AreaFixture<ETDArea> &fixture, bool withActivation)
{
    // Zeroed, so that activation is null when none was asked for.
    Lifeline made{};
    made.line = fixture.node("etd_object", FPoint(100, 100));
    const FRectangle box = graphNode(made.line)->boundingBox();
    const float x = box.x() + box.width / 2;
    // Both nodes are attached at half the width of the lifeline, the activation 40 below its top
    // and the termination 10 above its foot, measured on the box read above.
    if (withActivation) made.activation = fixture.connectedNode("in_scope_region", made.line, FPoint(x, box.y() + 40));
    made.termination = fixture.connectedNode("object_termination", made.line, FPoint(x, box.y() + box.height - 10));
    return made;
}

TEST(ResizeObjectTest, ALifelineShrinksPastItsTerminationButNotPastAnActivation)
{
    AreaFixture<ETDArea> fixture;
    fixture.area().setGridDelta(1);
    Lifeline plainLine = lifeline(fixture, false);
    const FRectangle before = graphNode(plainLine.line)->boundingBox();
    ASSERT_NE(pressHandle(fixture, plainLine.line, 7), nullptr);
    // The foot is drawn up to 60 below the top. The termination does not hold it back, so the
    // height applied is those 60.
    const float shorter = before.y() + 60;
    fixture.move(FPoint(before.x(), shorter), LeftButtonHeld);
    fixture.release(FPoint(before.x(), shorter));
    EXPECT_EQ(boxWords(graphNode(plainLine.line)->boundingBox()),
              boxWords(FRectangle(before.origin, before.width, shorter - before.y())));

    // A second area, with before taken over from the first. That serves here for x alone, and the
    // bottom handle takes its new edge from y.
    AreaFixture<ETDArea> withActivation;
    withActivation.area().setGridDelta(1);
    Lifeline active = lifeline(withActivation, true);
    const FRectangle activation = rttiCast<EditorCoNode>(active.activation)->extentBox();
    ResizeObject *resize = pressHandle(withActivation, active.line, 7);
    ASSERT_NE(resize, nullptr);
    // The ghost as the press left it, against which the next motions are measured: 5 above the
    // foot of the activation is refused and changes nothing, 5 below it is accepted.
    const std::string ghost = drawnGhost(withActivation);
    withActivation.move(FPoint(before.x(), activation.y() + activation.height - 5), LeftButtonHeld);
    EXPECT_EQ(drawnGhost(withActivation), ghost);
    withActivation.move(FPoint(before.x(), activation.y() + activation.height + 5), LeftButtonHeld);
    EXPECT_NE(drawnGhost(withActivation), ghost);
}

TEST(ResizeObjectTest, AnActivationStaysOnItsLifeline)
{
    AreaFixture<ETDArea> fixture;
    fixture.area().setGridDelta(1);
    Lifeline line = lifeline(fixture, true);
    const FRectangle host = graphNode(line.line)->boundingBox();
    const FRectangle own = graphNode(line.activation)->boundingBox();
    ASSERT_NE(pressHandle(fixture, line.activation, 7), nullptr);
    const std::string ghost = drawnGhost(fixture);
    // A foot 20 below that of the lifeline is refused. The ghost stays as the press left it and
    // the drag goes on, so the next motion still counts.
    fixture.move(FPoint(own.x(), host.y() + host.height + 20), LeftButtonHeld);
    EXPECT_EQ(drawnGhost(fixture), ghost);
    fixture.move(FPoint(own.x(), own.y() + own.height + 30), LeftButtonHeld);
    fixture.release(FPoint(own.x(), own.y() + own.height + 30));
    // The foot moved 30 down and the top stayed, so the height has grown by the same 30.
    EXPECT_EQ(graphNode(line.activation)->boundingBox().height, own.height + 30);
}

TEST_F(ResizeTest, ARegionKeepsItsNeighbourAndItsSuperState)
{
    EditorComponent *super = node("super_state", FPoint(100, 100));
    auto &states = static_cast<STDCompCollection &>(collection());
    // Set before the region is added, so that the regions lie side by side and the left handle of
    // the right one moves the border between them.
    states.setVerticalSeparator(1);
    FPoint at(250, 200);
    ASSERT_TRUE(super->acceptsInside(at));
    auto *right = rttiCast<EditorCoNode>(connectedNode("state_region", super, at));
    ASSERT_NE(right, nullptr);
    const FRectangle limits = right->ownerBox();
    const FRectangle own = right->boundingBox();
    ResizeObject *resize = pressHandle(*this, right, 4);
    ASSERT_NE(resize, nullptr);
    const std::string ghost = drawnGhost(*this);
    move(FPoint(limits.x() - 10, own.y() + 20), LeftButtonHeld);  // into the left neighbour's minimum
    EXPECT_EQ(drawnGhost(*this), ghost);
    move(FPoint(own.x() - 10, own.y() + 20), LeftButtonHeld);
    // Read from the command and not from the recorder. The left edge went 10 out, so the width has
    // gained 10 and the right edge stays where it was.
    EXPECT_EQ(boxWords(resize->ghostBox()),
              boxWords(FRectangle(FPoint(own.x() - 10, own.y()), own.width + 10, own.height)));
}

TEST_F(ResizeTest, TheReleaseAppliesTheGhostAndUndoPutsTheConnectorEndsBack)
{
    EditorComponent *idle = node("state", FPoint(100, 100));
    EditorComponent *busy = node("state", FPoint(400, 100));
    EditorConnector *go = connect("transition", idle, busy, FPoint(220, 130), FPoint(400, 130));
    EditorConnector *back = connect("transition", busy, idle, FPoint(400, 110), FPoint(220, 110));
    // Copies of the two ends at the left side of busy, the side that the drag takes from x 400 to
    // 440.
    const FPoint goEnd = go->endPoint(), backStart = back->startPoint();
    const std::string before = boxWords(graphNode(busy)->boundingBox());
    // The top left handle takes the state from (400,100) with 120 x 60 to (440,120) with 80 x 40,
    // while the bottom right corner stays at (520,160).
    ASSERT_NE(pressHandle(*this, busy, 1), nullptr);
    move(FPoint(440, 120), LeftButtonHeld);
    release(FPoint(440, 120));
    EXPECT_EQ(area().currentCommand(), nullptr);
    ASSERT_NE(dynamic_cast<ResizeObject *>(area().undoCommand()), nullptr);
    EXPECT_EQ(area().isChanged(), 1);
    EXPECT_EQ(drawnGhost(*this).find("(440,120)"), std::string::npos);  // the ghost has gone
    EXPECT_EQ(boxWords(graphNode(busy)->boundingBox()), "440,120 80,40");
    // The ends lay where the node is no more: they were clipped to its new border.
    EXPECT_EQ(go->endPoint(), FPoint(440, 130));
    // This end lay at y 110, above the new top at 120, so it lands on the corner. The end of go at
    // y 130 lies within the side from 120 to 160 and changes in x alone.
    EXPECT_EQ(back->startPoint(), FPoint(440, 120));
    EXPECT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(boxWords(graphNode(busy)->boundingBox()), before);
    // The undo has to bring back the ends as they were before: from the clipped (440,120) the old
    // place could not be worked out again.
    EXPECT_EQ(go->endPoint(), goEnd);
    EXPECT_EQ(back->startPoint(), backStart);
    EXPECT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(boxWords(graphNode(busy)->boundingBox()), "440,120 80,40");
}

TEST_F(ResizeTest, AWidthOnlyNodeKeepsItsOwnTopAndHeight)
{
    EditorComponent *bar = node("hor_compl_trans", FPoint(100, 100));
    ASSERT_NE(pressHandle(*this, bar, 5), nullptr);
    move(FPoint(200, 400), LeftButtonHeld);
    release(FPoint(200, 400));
    // The ghost of this bar is 21 high, 9 more above and below, but that margin must not get into
    // the node: the box applied is 3 high as before, and the pointer's y of 400 counts for
    // nothing.
    EXPECT_EQ(boxWords(graphNode(bar)->boundingBox()), "100,100 100,3");
}

TEST_F(ResizeTest, AResizeCannotBeCancelled)
{
    EditorComponent *state = node("state", FPoint(100, 100));
    ResizeObject *resize = pressHandle(*this, state, 5);
    ASSERT_NE(resize, nullptr);
    move(FPoint(300, 120), LeftButtonHeld);
    // Escape and the right button are both sent in the middle of the drag, and the resize has to
    // remain the current command.
    key(EscapeKey);
    press(FPoint(300, 120), 0, RightButtonPress);
    EXPECT_EQ(area().currentCommand(), resize);
    // center() is refused with -1 while the resize runs, and a single message is held after the
    // three attempts.
    EXPECT_EQ(area().center(), -1);
    EXPECT_EQ(ExceptionHandler::current()->count(), 1);
    release(FPoint(300, 120));
    // The release that follows still applies the drag: the right edge at 300 and the left at 100
    // make the width 200.
    EXPECT_EQ(boxWords(graphNode(state)->boundingBox()), "100,100 200,60");
    // An area closed in the middle of a resize takes the ghost along before the diagram.
    ASSERT_NE(pressHandle(*this, state, 3), nullptr);
    // The test ends with the button still held, so the fixture is torn down around a running
    // resize.
    move(FPoint(350, 200), LeftButtonHeld);
}

TEST_F(ResizeTest, ACentredResizeOfABoxWithoutWidthStaysFinite)
{
    EditorComponent *made = node("start_state", FPoint(100, 100));
    // A node of this type keeps its ratio, and with a width of 0 a division by the width would
    // give infinity or no number at all.
    graphNode(made)->setBox(FRectangle(FPoint(100, 100), 0, 14));
    ResizeObject *resize = pressHandle(*this, made, 3);
    ASSERT_NE(resize, nullptr);
    // The centre is (100,107). The points lie off both axes, straight below the centre, straight
    // beside it and very far out, so a distance of 0 occurs along x as well as along y.
    for (const FPoint &at : {FPoint(140, 150), FPoint(100, 200), FPoint(300, 107), FPoint(-1e7f, 1e7f)}) {
        move(at, LeftButtonHeld);
        const FRectangle ghost = resize->ghostBox();
        EXPECT_TRUE(std::isfinite(ghost.x()) && std::isfinite(ghost.y()) && std::isfinite(ghost.width) &&
                    std::isfinite(ghost.height))
            << boxWords(ghost);
    }
    // The release comes back to a distance of 0 along x, so that the box applied to the node is
    // tested with it and not just the ghost.
    release(FPoint(100, 200));
    EXPECT_TRUE(std::isfinite(graphNode(made)->boundingBox().width));
}

// The same drag as window messages at client pixels and as the harness's world events.
TEST(ResizeObjectWindowTest, ANodeResizedByItsCornerHandleInTheWindowEqualsTheHarness)
{
    AreaFixture<STDArea> harness;
    AreaFixture<STDArea> window;  // the active window, shown last
    // Both areas get the same grid, scale and pan before the nodes are placed; a difference here
    // would show up as a difference of the boxes.
    for (auto *fixture : {&window, &harness}) {
        fixture->area().setGridDelta(8);
        fixture->area().setScale(2);
        fixture->area().setPanX(50);
        fixture->area().setPanY(50);
    }
    EditorComponent *shown = window.node("state", FPoint(40, 40));
    EditorComponent *fed = harness.node("state", FPoint(40, 40));
    shown->select();
    fed->select();
    EditorArea &area = window.area();
    QWidget *viewport = area.viewport();
    const FPoint corner = handlePoint(shown, 3);
    // A QPoint holds whole pixels, so the mouse may press a fraction of a unit away from the
    // handle's centre, while the harness presses exactly on it.
    const QPoint from(area.deviceX(corner.x), area.deviceY(corner.y));
    const QPoint to = from + QPoint(61, 37);
    QTest::mouseMove(viewport, from);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(viewport, from + QPoint(30, 20));
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_NE(dynamic_cast<ResizeObject *>(area.undoCommand()), nullptr);

    // Turns a pixel into the world point at the origin of a rectangle one pixel wide and high, so
    // that the harness moves to the points that belong to the mouse's own pixels.
    auto worldOf = [&area](QPoint pixel) { return area.worldRectangle(QRect(pixel, QSize(1, 1))).origin; };
    const FPoint end = worldOf(to);
    harness.press(corner);
    harness.move(worldOf(from + QPoint(30, 20)), LeftButtonHeld);
    harness.move(end, LeftButtonHeld);
    harness.release(end);
    EXPECT_EQ(boxWords(graphNode(shown)->boundingBox()), boxWords(graphNode(fed)->boundingBox()));
    EXPECT_NE(boxWords(graphNode(shown)->boundingBox()), "40,40 120,40");
}

}  // namespace resizeobject_test
}  // namespace pim
