// Graph nodes: snapping by placement mode, stored and adopted sizes by resize mode, stored
// geometry that is not sound, handles only for resizable nodes, the label anchor, and moves
// that change nothing.

#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/tests/collectionfixture.h"
#include "diagram/image/graph/finode.h"
#include "diagram/components/framework/editorlabel.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grnodeselection.h"
#include "graphics/events/idletaskmanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pim {
namespace {

using testing::DrawnFixture;

// A free node of the tests at the origin, its geometry stored in its node record.
struct TestGraphNode : testing::BoxNode {
    TestGraphNode(testing::TestImage *image, GrPicture *picture, const char *type, float width, float height)
        : BoxNode(image, picture, type, FRectangle(FPoint(0, 0), width, height))
    {}
};

struct EGraphNodeTest : DrawnFixture {
    TestGraphNode *node(const char *type, float width, float height)
    {
        return new TestGraphNode(&image, &picture, type, width, height);
    }
};

TEST_F(EGraphNodeTest, SnappingPutsTheReferencePointOnTheGrid)
{
    // With the centre as reference, a corner at (14, 14) and a size of 30 by 20 put the centre at
    // (29, 24). That rounds to (30, 20), and taking half the size off again gives the corner (15,
    // 10).
    TestGraphNode centred(&image, &picture, "nary_assoc", 30, 20);  // placed by its centre
    EXPECT_EQ(centred.snapToGrid(FPoint(14, 14), 10), FPoint(15, 10));
    // Here the corner itself is rounded, so the size has no part in the result.
    TestGraphNode cornered(&image, &picture, "cad_class", 30, 20);  // by its top left corner
    EXPECT_EQ(cornered.snapToGrid(FPoint(14, 14), 10), FPoint(10, 10));
    // Halves round towards positive infinity on both sides of zero: 15 becomes 20, but -15 becomes
    // -10. The value 1e30 must come back as it is, which a detour through an int could not
    // deliver, since it is far beyond the int range.
    const struct {
        float coordinate;
        float rounded;
    } cases[] = {{15, 20}, {-15, -10}, {14.9f, 10}, {-15.1f, -20}, {0, 0}, {1e30f, 1e30f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.coordinate);
        EXPECT_FLOAT_EQ(EGraphNode::roundToGrid(FPoint(c.coordinate, 0), 10).x, c.rounded);
    }
    // A grid step of zero leaves the point alone; dividing by it would give infinities or NaN.
    EXPECT_EQ(EGraphNode::roundToGrid(FPoint(3, 4), 0), FPoint(3, 4));
}

TEST_F(EGraphNodeTest, PrepareAppliesTheStoredSizeAsTheResizeModeAllows)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The nodes start at the origin with 30 by 50. For the proportional type 60 by 100 is exactly
    // twice that and is taken, while 60 by 90 has another aspect and leaves the size at 30 by 50,
    // though the stored position still counts. Position and size are each judged as a pair: a NaN
    // x also discards the sound y of 60, and a width of -5 also discards the height of 90.
    const struct {
        const char *type;  // resize mode
        FPoint stored;
        float width, height;
        FRectangle box;
    } cases[] = {
        {"dfd_anchor", {50, 60}, 80, 90, {{50, 60}, 30, 50}},  // fixed
        {"cad_class", {50, 60}, 80, 90, {{50, 60}, 80, 90}},  // free
        {"cod_actor", {50, 60}, 60, 100, {{50, 60}, 60, 100}},  // proportional, same aspect
        {"cod_actor", {50, 60}, 60, 90, {{50, 60}, 30, 50}},  // another aspect
        {"cad_class", {nan, 60}, -5, 90, {{0, 0}, 30, 50}},  // unsound values are ignored
        {"cad_class", {infinity, 0}, 80, infinity, {{0, 0}, 30, 50}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        TestGraphNode graphNode(&image, &picture, c.type, 30, 50);
        graphNode.setPosition(c.stored.x, c.stored.y);
        graphNode.setSize(c.width, c.height);
        // The setters before this fill the node's record; prepare is the step that carries the
        // record into the box, so it must come after them.
        graphNode.prepare();
        EXPECT_EQ(graphNode.position(), c.box.origin);
        EXPECT_FLOAT_EQ(graphNode.width(), c.box.width);
        EXPECT_FLOAT_EQ(graphNode.height(), c.box.height);
        // Commit writes the box back, so a NaN, negative or infinite value that prepare ignored
        // must be gone from the record afterwards. The comparison with zero also fails for NaN.
        graphNode.commit();
        EXPECT_TRUE(std::isfinite(graphNode.x()) && graphNode.sizeX() >= 0 && std::isfinite(graphNode.sizeY()));
    }
}

TEST_F(EGraphNodeTest, AdoptedGeometryScalesByTheDefaultSizes)
{
    // The source's default size is 40 by 20 and its present size 80 by 60, so it is scaled by 2 in
    // width and by 3 in height. Those factors, not the size itself, are what the adopting node
    // takes over.
    TestGraphNode other(&image, &picture, "cad_class", 40, 20);
    other.setBox(FRectangle(FPoint(7, 8), 80, 60));
    const struct {
        const char *type;
        float width, height;
    } cases[] = {
        {"cad_class", 20 * 80 / 40.0f, 10 * 60 / 20.0f},  // free: both scaled
        {"cod_actor", 40, 40 * 10 / 20.0f},  // proportional: the height follows the width
        {"dfd_anchor", 20, 10},  // fixed
    };
    // The adopting node has the default size 20 by 10. Free gives 40 by 30; proportional takes the
    // factor 2 for both sides and gives 40 by 20; fixed stays at 20 by 10. The position is adopted
    // in all three modes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        TestGraphNode adopting(&image, &picture, c.type, 20, 10);
        EXPECT_EQ(adopting.adoptGeometry(&other), 0);
        EXPECT_EQ(adopting.position(), FPoint(7, 8));
        EXPECT_FLOAT_EQ(adopting.width(), c.width);
        EXPECT_FLOAT_EQ(adopting.height(), c.height);
    }
}

TEST_F(EGraphNodeTest, OnlyResizableShownNodesWithHandlesAnswerAHandle)
{
    for (const char *type : {"cad_class", "generalization"}) {
        SCOPED_TRACE(type);
        TestGraphNode graphNode(&image, &picture, type, 30, 20);
        // The node is neither shown nor selected yet, so even a point on its corner hits nothing.
        EXPECT_EQ(graphNode.handleAt(FPoint(0, 0)), -1);
        graphNode.show();
        // The selection is installed by hand, so that the type that cannot be resized has handles
        // too. The -1 expected for resize mode 1 then comes from the mode and not from a lack of
        // handles.
        graphNode.setSelection(new GrNodeSelection(graphNode.drawing(), nullptr, true));
        const FPoint corner = graphNode.drawing()->selection()->handles()[1]->center();
        EXPECT_EQ(graphNode.handleAt(corner), graphNode.resizeMode() == 1 ? -1 : 1);
    }
}

TEST_F(EGraphNodeTest, LabelsSitAtTheAnchorOfTheirModes)
{
    TestGraphNode graphNode(&image, &picture, "cad_class", 40, 20);
    // The anchors below are asked for a span that starts at 100 and is 40 long. Modes 0 and 1 lie
    // 4 before and 4 after its start, mode 2 in its middle, and modes 3 and 4 lie 4 before and 4
    // after its end at 140.
    graphNode.setBox(FRectangle(FPoint(100, 200), 40, 20));
    EXPECT_FLOAT_EQ(graphNode.labelAnchor(100, 40, 0), 96);
    EXPECT_FLOAT_EQ(graphNode.labelAnchor(100, 40, 1), 104);
    EXPECT_FLOAT_EQ(graphNode.labelAnchor(100, 40, 2), 120);
    EXPECT_FLOAT_EQ(graphNode.labelAnchor(100, 40, 3), 136);
    EXPECT_FLOAT_EQ(graphNode.labelAnchor(100, 40, 4), 144);
    auto *name = new EditorLabel(&graphNode, CompKnowledgeDB::findCompFact("cad_class")->findLabelFact("name"),
                                 &picture, FPoint(0, 0), &display, &editing);
    name->setText("ab");
    // The node stands at (100, 200), so this is a real move, and the label has to follow to the
    // middle of the new box, (20, 10).
    graphNode.moveTo(FPoint(0, 0));
    EXPECT_EQ(name->getBox().center(), FPoint(20, 10));  // centred on the middle
}

TEST_F(EGraphNodeTest, AMoveToThePresentPositionRecordsNoDamage)
{
    IdleTaskManager manager;
    TestGraphNode graphNode(&image, &picture, "cad_class", 30, 20);
    graphNode.show();
    // Showing the node causes damage of its own. Running the tasks clears it, so that whatever is
    // found afterwards comes from the moves.
    manager.runTasks();
    graphNode.moveTo(graphNode.position());
    EXPECT_TRUE(picture.damage().empty());
    graphNode.moveTo(FPoint(40, 0));
    EXPECT_FALSE(picture.damage().empty());
    EXPECT_EQ(graphNode.position(), FPoint(40, 0));
}

TEST_F(EGraphNodeTest, ConnectorEndsAreClampedIntoTheBoxOrGoToTheCentre)
{
    TestGraphNode border(&image, &picture, "cad_class", 40, 20);  // attach mode 0
    // Each coordinate is clamped by itself: 100 goes down to the right edge at 40 and -5 up to the
    // top edge at 0. A point already inside, as in the next check, stays put and is not pushed out
    // to the border.
    EXPECT_EQ(border.connectionPoint(FPoint(100, -5), 1), FPoint(40, 0));
    EXPECT_EQ(border.connectionPoint(FPoint(10, 10), 0), FPoint(10, 10));
    TestGraphNode centre(&image, &picture, "nary_assoc", 40, 20);  // attach mode 1
    EXPECT_EQ(centre.connectionPoint(FPoint(100, -5), 1), FPoint(20, 10));
}

}  // namespace
}  // namespace pim
