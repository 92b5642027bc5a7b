/*
 * Checks how objects and their picture work together, from a change on an object to the repaint
 * that follows. Showing, moving or hiding records damage or paints the old figure over; the
 * picture merges the damage and registers with the current idle-task manager, whose run redraws
 * each area inside a clip. The tests also cover hit testing, the count of geometry changes,
 * drawing order, and objects or pictures being deleted in either order. Recorded rectangles are
 * written as two corners, whereas boxes and damage hold origin and size.
 */
#include "graphics/objects/grcomposite.h"
#include "graphics/objects/grdirectednode.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"
#include "graphics/tests/grfixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace pim {
namespace {

using GraphicObjectTest = PictureTest;

TEST_F(GraphicObjectTest, NewObjectIsHiddenAndRecordsNothingUntilShown)
{
    GrRectangle rectangle(&picture, FPoint(10, 10), 30, 20);
    rectangle.setPen(&pen);
    EXPECT_FALSE(rectangle.isShown());
    // While hidden, invalidate() returns 0 and erase() paints nothing, and the picture does not
    // even register a task with the manager.
    EXPECT_EQ(rectangle.invalidate(), 0);
    rectangle.erase();
    EXPECT_TRUE(picture.damage().empty());
    EXPECT_EQ(calls(), "");
    EXPECT_EQ(manager.taskList().count(), 0);

    rectangle.show();
    ASSERT_EQ(picture.damage().size(), 1u);
    EXPECT_RECT(picture.damage()[0], 10, 10, 30, 20);
    // Showing schedules the paint; nothing is drawn at once.
    EXPECT_EQ(calls(), "");
    // Showing a visible object again adds no damage; likewise the second hide() below adds no
    // second erase, so one rectangle is recorded in all.
    rectangle.show();
    EXPECT_EQ(picture.damage().size(), 1u);

    repaint();
    rectangle.hide();
    rectangle.hide();
    EXPECT_EQ(calls(), "rectangle (10,10) (40,30)\n");
}

TEST_F(GraphicObjectTest, MoveToTheSameOriginAndAnEqualBoxChangeNothing)
{
    GrRectangle rectangle(&picture, FPoint(10, 10), 30, 20);
    rectangle.setPen(&pen);
    rectangle.show();
    repaint();

    rectangle.moveTo(FPoint(10, 10));
    // A width off by 0.00005 counts as equal: the call reports 1 without painting. The old width
    // is kept, which the check below can tell, as EXPECT_FLOAT_EQ allows far less than that
    // difference at 30.
    EXPECT_EQ(rectangle.setBox(FRectangle(FPoint(10, 10), 30.00005f, 20)), 1);
    EXPECT_EQ(calls(), "");
    EXPECT_TRUE(picture.damage().empty());
    EXPECT_FLOAT_EQ(rectangle.getBox().width, 30);

    // A real move erases the old figure in the background colour and records old and new areas.
    rectangle.moveTo(FPoint(50, 10));
    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].describe(), "rectangle (10,10) (40,30)");
    EXPECT_EQ(device.calls()[0].pen.color, Color(255, 255, 255));
    // The old area spans x 10 to 40 and the new one 50 to 80, so they stay two entries, old before
    // new.
    ASSERT_EQ(picture.damage().size(), 2u);
    EXPECT_RECT(picture.damage()[1], 50, 10, 30, 20);
}

TEST_F(GraphicObjectTest, EraseOfAFillOnlyNodeFillsInTheBackground)
{
    GrRectangle rectangle(&picture, FPoint(0, 0), 10, 10);
    rectangle.setBrush(&brush);
    rectangle.show();
    rectangle.erase();
    // Without a pen there is no outline to paint over, so erasing takes a single call.
    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].kind, GrRecordedCall::FilledRectangle);
    EXPECT_EQ(device.calls()[0].brush.color, Color(255, 255, 255));
}

TEST_F(GraphicObjectTest, SmallFiguresAreHitInTheMinimumBoxAboutTheirCentre)
{
    // The 6 x 6 box has its centre at (103, 103). A hit 10 from the centre counts, as at 113, and
    // one 11 away does not, as at 92. The 200 x 4 box is already wide enough, so x = 9, just
    // outside it, misses, while y = 94 hits, 8 from its centre line. The edges of a large box
    // belong to it: (40, 30) hits.
    struct Case {
        FRectangle box;
        FPoint point;
        bool hit;
    } cases[] = {
        {FRectangle(FPoint(100, 100), 6, 6), FPoint(94, 94), true},
        {FRectangle(FPoint(100, 100), 6, 6), FPoint(92, 103), false},
        {FRectangle(FPoint(100, 100), 6, 6), FPoint(113, 113), true},
        // A thin wide box grows in height only.
        {FRectangle(FPoint(10, 100), 200, 4), FPoint(100, 94), true},
        {FRectangle(FPoint(10, 100), 200, 4), FPoint(100, 91), false},
        {FRectangle(FPoint(10, 100), 200, 4), FPoint(9, 102), false},
        {FRectangle(FPoint(0, 0), 40, 30), FPoint(40, 30), true},
        {FRectangle(FPoint(0, 0), 40, 30), FPoint(41, 30), false},
    };
    for (const Case &c : cases) {
        GrRectangle rectangle(&picture, c.box.origin, c.box.width, c.box.height);
        EXPECT_EQ(rectangle.contains(c.point), c.hit) << describe(c.box) << " " << c.point.x << "," << c.point.y;
    }
}

// The smallest concrete directed node: drawing and turning do nothing, as the test reads geometry
// alone. Its anchor is a fixed point that does not follow the box.
class Pointer : public GrDirectedNode {
public:
    Pointer(GrPicture *picture) : GrDirectedNode(picture, FPoint(0, 0), 40, 20) {}
    void drawShape(const Pen *, const Brush *) override {}
    void setDirection(const FPoint &, const FAngle &) override {}
    FPoint *anchorPoint() override { return &anchor; }
    FPoint anchor{5, 5};
};

TEST_F(GraphicObjectTest, DirectedNodeAttachesAtItsCentreAndMovesByItsAnchor)
{
    Pointer pointer(&picture);
    // The segment makes no difference: a 40 x 20 box at the origin gives its centre.
    EXPECT_POINT(pointer.attachPoint(FLineSegment(FPoint(-100, 3), FPoint(500, 70))), 20, 10);
    pointer.moveAnchorTo(FPoint(100, 100));
    // The box shifts by the target minus the anchor, (100, 100) - (5, 5), and so goes from (0, 0)
    // to (95, 95).
    EXPECT_POINT(pointer.getBox().origin, 95, 95);
}

TEST_F(GraphicObjectTest, CalculatedShapesRecalculateWhenMovedOrResized)
{
    GrDiamond diamond(&picture, FPoint(0, 0), 100, 50);
    diamond.moveTo(FPoint(10, 20));
    // The box now spans (10, 20) to (110, 70): point 0 is the middle of the side at y = 70 and
    // point 2 the middle of the side at y = 20.
    EXPECT_POINT(*diamond.points()[0], 60, 70);
    EXPECT_POINT(*diamond.points()[2], 60, 20);
    diamond.setSize(40, 40);
    // Resizing keeps the origin, so the corner at the larger x is (10 + 40, 20 + 20). Point 4 is
    // point 0 itself, closing the outline.
    EXPECT_POINT(*diamond.points()[3], 50, 40);
    EXPECT_EQ(diamond.points()[4], diamond.points()[0]);
}

// Readers of the nodes' geometry (a lifeline's index of its boxes) hold what they derived until
// the count moves on: every way a node's box or a composite's parts change counts, a text's
// moves and a change to the box it has do not.
TEST_F(GraphicObjectTest, EveryChangeOfANodesGeometryIsCounted)
{
    GrRectangle rectangle(&picture, FPoint(0, 0), 30, 20);
    GrDiamond diamond(&picture, FPoint(0, 0), 100, 50);
    auto *composite = new GrComposite(&picture, FPoint(0, 0), 30, 20);
    std::unique_ptr<GrComposite> owner(composite);
    FontColor style(FontSpec("Courier", 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255));
    GrText text(&picture, FPoint(0, 0), &style, &style);
    // The composite holds this part just between addPart() and removePart(). Removal hands it
    // back, so the test deletes it at the end.
    auto *part = new GrRectangle(&picture, FPoint(0, 0), 5, 5);
    // The rows run in order and build on each other: "same origin" and "same box" repeat the row
    // before them. The part's own move counts because the part no longer stands at (0, 0) by then.
    const struct {
        const char *change;
        std::function<void()> make;
        bool counted;
    } changes[] = {
        {"move", [&] { rectangle.moveTo(FPoint(5, 5)); }, true},
        {"same origin", [&] { rectangle.moveTo(FPoint(5, 5)); }, false},
        {"box", [&] { rectangle.setBox(FRectangle(FPoint(5, 5), 40, 20)); }, true},
        {"same box", [&] { rectangle.setBox(FRectangle(FPoint(5, 5), 40, 20)); }, false},
        {"size", [&] { rectangle.setSize(10, 10); }, true},
        {"calculated move", [&] { diamond.moveTo(FPoint(10, 20)); }, true},
        {"calculated size", [&] { diamond.setSize(40, 40); }, true},
        {"part added", [&] { composite->addPart(part); }, true},
        {"composite move", [&] { composite->moveTo(FPoint(50, 50)); }, true},
        {"part behind the composite's back", [&] { part->moveTo(FPoint(0, 0)); }, true},
        {"part removed", [&] { composite->removePart(part); }, true},
        {"text move", [&] { text.moveTo(FPoint(70, 70)); }, false},
        {"text box", [&] { text.setBox(FRectangle(FPoint(0, 0), 50, 12)); }, false},
    };
    for (const auto &c : changes) {
        const ChangeCount before = picture.nodeGeometryChanges();
        c.make();
        // The test asks whether the counter differs, not by how much, so one change may count
        // several times.
        EXPECT_EQ(picture.nodeGeometryChanges() != before, c.counted) << c.change;
    }
    delete part;
}

using PictureRepaintTest = PictureTest;

TEST_F(PictureRepaintTest, OverlappingDamageMergesAndDisjointDamageRepaintsApart)
{
    GrRectangle a(&picture, FPoint(0, 0), 20, 20), b(&picture, FPoint(10, 10), 20, 20),
        c(&picture, FPoint(30, 0), 10, 10), far(&picture, FPoint(200, 200), 10, 10);
    for (GrRectangle *r : {&a, &b, &c, &far}) {
        r->setPen(&pen);
        r->show();
    }
    // b overlaps a; c touches the grown rectangle along its edge; far stays apart.
    ASSERT_EQ(picture.damage().size(), 2u);
    // a and b unite to (0, 0, 30, 30). c begins at x = 30, and touching is enough to merge, which
    // gives (0, 0, 40, 30). One task serves both areas.
    EXPECT_RECT(picture.damage()[0], 0, 0, 40, 30);
    EXPECT_RECT(picture.damage()[1], 200, 200, 10, 10);
    EXPECT_EQ(manager.taskList().count(), 1);

    manager.runTasks();
    // Each area is clipped and painted separately, and within it the objects come in construction
    // order.
    EXPECT_EQ(calls(), "clip (0,0) (40,30)\n"
                       "rectangle (0,0) (20,20)\n"
                       "rectangle (10,10) (30,30)\n"
                       "rectangle (30,0) (40,10)\n"
                       "unclip\n"
                       "clip (200,200) (210,210)\n"
                       "rectangle (200,200) (210,210)\n"
                       "unclip\n");
    EXPECT_TRUE(picture.damage().empty());
    // With no damage left the picture lets go of its manager; the next invalidate() registers it
    // again.
    EXPECT_EQ(picture.manager(), nullptr);

    a.invalidate();
    EXPECT_EQ(picture.manager(), &manager);
}

TEST_F(PictureRepaintTest, OnlyOneMergePerDamagedArea)
{
    picture.addDamage(FRectangle(FPoint(0, 0), 10, 10));
    picture.addDamage(FRectangle(FPoint(20, 0), 10, 10));
    // This area spans x 5 to 25 and meets both others but is united with the first one alone. The
    // result overlaps the second from x = 20 to 25, and the two are still not merged.
    picture.addDamage(FRectangle(FPoint(5, 0), 20, 5));
    ASSERT_EQ(picture.damage().size(), 2u);
    EXPECT_RECT(picture.damage()[0], 0, 0, 25, 10);
    EXPECT_RECT(picture.damage()[1], 20, 0, 10, 10);
}

TEST_F(PictureRepaintTest, ANestedManagerThatGoesLeavesTheOuterOneCurrent)
{
    auto nested = std::make_unique<IdleTaskManager>();
    nested.reset();
    // The fixture's manager must be current again once the nested one is gone, as a picture
    // registers with whichever is current when damage arrives.
    ASSERT_EQ(IdleTaskManager::current(), &manager);
    GrPicture other;
    other.addDamage(FRectangle(FPoint(0, 0), 5, 5));
    EXPECT_EQ(other.damage().size(), 1u);
    EXPECT_EQ(other.manager(), &manager);
}

// A plain TEST, because the fixture would create a manager. With none there to run a repaint,
// damage is not stored.
TEST(PictureWithoutManagerTest, DamageWithoutAManagerIsDropped)
{
    ASSERT_EQ(IdleTaskManager::current(), nullptr);
    GrPicture lonely;
    lonely.addDamage(FRectangle(FPoint(0, 0), 5, 5));
    EXPECT_TRUE(lonely.damage().empty());
    EXPECT_EQ(lonely.manager(), nullptr);
}

// Damages the picture elsewhere the first time it is drawn, as a text's cursor does.
class DamagingRectangle : public GrRectangle {
public:
    using GrRectangle::GrRectangle;
    int draw() override
    {
        const int drawn = GrRectangle::draw();
        // Just the first draw adds damage; otherwise every repaint of the rectangle would ask for
        // another. The area lies clear of the 10 x 10 rectangle, so it neither merges with its
        // damage nor causes it to be drawn again.
        if (draws++ == 0) picture()->addDamage(FRectangle(FPoint(40, 40), 5, 5));
        return drawn;
    }
    int draws = 0;
};

TEST_F(PictureRepaintTest, DamageAddedWhileRunningIsRepaintedByTheNextRun)
{
    DamagingRectangle rectangle(&picture, FPoint(0, 0), 10, 10);
    rectangle.setPen(&pen);
    rectangle.show();
    manager.runTasks();
    EXPECT_EQ(rectangle.draws, 1);
    // The run handles the damage it started with and leaves the new area for later, so the picture
    // stays registered until the second run.
    ASSERT_EQ(picture.damage().size(), 1u);
    EXPECT_RECT(picture.damage()[0], 40, 40, 5, 5);
    EXPECT_EQ(picture.manager(), &manager);
    manager.runTasks();
    EXPECT_TRUE(picture.damage().empty());
    EXPECT_EQ(picture.manager(), nullptr);
}

TEST_F(PictureRepaintTest, APictureThatRanWithoutDeviceIsRepaintedOnceItHasOneAgain)
{
    GrRectangle rectangle(&picture, FPoint(0, 0), 10, 10);
    rectangle.setPen(&pen);
    rectangle.show();
    picture.setDevice(nullptr);
    manager.runTasks();
    // Without a device nothing can be painted, so the damage is kept, but the picture lets go of
    // the manager and waits for new damage to register it.
    EXPECT_EQ(picture.damage().size(), 1u);
    EXPECT_EQ(picture.manager(), nullptr);

    picture.setDevice(&device);
    picture.addDamage(FRectangle(FPoint(50, 50), 5, 5));
    EXPECT_EQ(picture.manager(), &manager);
    manager.runTasks();
    // The new area at (50, 50) does not meet the rectangle, so this call can come only from the
    // damage kept since the run without a device.
    EXPECT_NE(calls().find("rectangle (0,0) (10,10)"), std::string::npos);
    EXPECT_TRUE(picture.damage().empty());
}

TEST_F(PictureRepaintTest, DrawingOrderIsConstructionOrderUntilRaised)
{
    GrRectangle first(&picture, FPoint(0, 0), 10, 10), second(&picture, FPoint(5, 5), 10, 10);
    first.setPen(&pen);
    second.setPen(&pen);
    first.show();
    second.show();
    picture.drawAll();
    EXPECT_EQ(calls(), "rectangle (0,0) (10,10)\nrectangle (5,5) (15,15)\n");
    device.clear();
    // Raising moves the object to the end of the drawing order, so it is painted last and lies on
    // top.
    first.raise();
    picture.draw(FRectangle(FPoint(0, 0), 100, 100));
    EXPECT_EQ(calls(), "rectangle (5,5) (15,15)\nrectangle (0,0) (10,10)\n");
    device.clear();
    // An area draws only the objects it meets.
    picture.draw(FRectangle(FPoint(12, 12), 10, 10));
    EXPECT_EQ(calls(), "rectangle (5,5) (15,15)\n");
}

TEST_F(PictureRepaintTest, DamagePastTheLimitBecomesTheBoundsOfAll)
{
    // Areas 10 wide at steps of 20 leave gaps of 10, so none merge and the list fills exactly to
    // the limit.
    for (std::size_t i = 0; i < GrPicture::damageLimit; ++i)
        picture.addDamage(FRectangle(FPoint(float(i) * 20, 0), 10, 10));
    ASSERT_EQ(picture.damage().size(), GrPicture::damageLimit);
    EXPECT_RECT(picture.damage().back(), float(GrPicture::damageLimit - 1) * 20, 0, 10, 10);
    // One area more than the limit replaces the list with a single box around everything: from 0
    // to the end of the last area in x, and down to 100 + 5 in y.
    picture.addDamage(FRectangle(FPoint(0, 100), 5, 5));
    ASSERT_EQ(picture.damage().size(), 1u);
    EXPECT_RECT(picture.damage()[0], 0, 0, float(GrPicture::damageLimit - 1) * 20 + 10, 105);
}

TEST_F(PictureRepaintTest, ObjectsLeavingAnywhereKeepTheOthersInDrawingOrder)
{
    std::vector<std::unique_ptr<GrRectangle>> made;
    // Each rectangle's x is its index, so reading the x values back shows which objects remain and
    // in what order.
    for (int i = 0; i < 60; ++i) made.push_back(std::make_unique<GrRectangle>(&picture, FPoint(float(i), 0), 1, 1));
    const auto order = [this] {
        std::vector<float> found;
        for (GrObject *object : picture.objects()) found.push_back(object->boundingBox().x());
        return found;
    };
    // The middle half first to last (enough to close the gaps), then the newest, then one raised.
    for (int i = 15; i < 45; ++i) made[std::size_t(i)].reset();
    made[59].reset();
    made[58].reset();
    made[0]->raise();
    std::vector<float> expected;
    for (int i = 1; i < 15; ++i) expected.push_back(float(i));
    for (int i = 45; i < 58; ++i) expected.push_back(float(i));
    // Object 0 was raised, so it follows 1 to 14 and 45 to 57.
    expected.push_back(0);
    EXPECT_EQ(order(), expected);
    // Detaching takes the object out of the picture without deleting it; object 2 is deleted
    // instead. For the picture's order both come to the same.
    made[1]->setPicture(nullptr);
    made[2].reset();
    expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(order(), expected);
    EXPECT_EQ(made[1]->picture(), nullptr);
    made.clear();
    EXPECT_TRUE(picture.objects().isEmpty());
}

TEST_F(PictureRepaintTest, BoundingBoxUnitesTheShownObjectsOnly)
{
    GrRectangle a(&picture, FPoint(10, 10), 10, 10), b(&picture, FPoint(50, 40), 10, 10);
    // With nothing shown the result is the zero rectangle, which must not be united with later
    // boxes: otherwise showing b alone would give a box starting at (0, 0).
    EXPECT_RECT(picture.boundingBox(), 0, 0, 0, 0);
    b.show();
    EXPECT_RECT(picture.boundingBox(), 50, 40, 10, 10);
    a.show();
    EXPECT_RECT(picture.boundingBox(), 10, 10, 50, 40);
}

TEST_F(PictureRepaintTest, APictureDeletedFirstLeavesItsObjectsDetached)
{
    auto own = std::make_unique<GrPicture>();
    auto rectangle = std::make_unique<GrRectangle>(own.get(), FPoint(0, 0), 10, 10);
    auto other = std::make_unique<GrRectangle>(own.get(), FPoint(0, 0), 10, 10);
    rectangle->show();
    EXPECT_EQ(own->manager(), &manager);
    // The picture goes while its repaint is still waiting. It has to withdraw the task, or the
    // manager would run it on a deleted picture, and clear the picture pointer of its objects,
    // which are deleted later.
    own.reset();
    EXPECT_EQ(rectangle->picture(), nullptr);
    EXPECT_EQ(rectangle->device(), nullptr);
    EXPECT_FALSE(manager.hasTasks());
    rectangle.reset();
    other.reset();
}

TEST_F(PictureRepaintTest, ObjectsMoveBetweenPicturesAndLeaveOnDeletion)
{
    GrPicture other;
    auto rectangle = std::make_unique<GrRectangle>(&picture, FPoint(0, 0), 10, 10);
    // Changing pictures unregisters the object from the old one before it is counted in the new
    // one, so its deletion has one list to leave.
    rectangle->setPicture(&other);
    EXPECT_EQ(picture.objects().count(), 0);
    EXPECT_EQ(other.objects().count(), 1);
    EXPECT_EQ(rectangle->picture(), &other);
    rectangle.reset();
    EXPECT_EQ(other.objects().count(), 0);
}

}  // namespace
}  // namespace pim
