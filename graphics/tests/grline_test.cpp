/*
 * Checks lines together with what hangs on them: bends, labels, end symbols and selection handles.
 * The tests move, insert or remove points and then compare the geometry of the attached parts, the
 * damage left in the picture and the calls on the recording device. A visible change paints the
 * old figure over at once in the background colour, while the new one waits as damage for the idle
 * repaint. Ownership is tested too: a line deletes its label and symbols, whereas vertex
 * selections belong to the test and must survive losing their line or bend.
 */
#include "graphics/objects/lines/gr2linesym.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/lines/grlinecircle.h"
#include "graphics/objects/lines/grlinediamond.h"
#include "graphics/objects/grlineselection.h"
#include "graphics/objects/grnodeselection.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/lines/grusdtriangle.h"
#include "graphics/objects/grvertexselection.h"
#include "graphics/tests/grfixture.h"

#include <cmath>
#include <memory>
#include <vector>

namespace pim {
namespace {

class LineTest : public PictureTest {
protected:
    // The line comes back hidden, so a test that looks at painting or damage has to call show()
    // first. Being a local of the test, it is deleted before the fixture's picture, pen and font.
    std::unique_ptr<GrLabeledLine> makeLine(std::initializer_list<FPoint> points)
    {
        auto line = std::make_unique<GrLabeledLine>(&picture);
        line->setPen(&pen);
        for (const FPoint &point : points) line->appendPoint(point);
        return line;
    }

    // The raw pointer is meant for setLabel(), after which the line deletes the label with itself.
    // The label uses the fixture's font, which outlives it.
    GrText *makeLabel(int h, int v)
    {
        auto *label = new GrText(&picture, FPoint(0, 0), &font, &font);
        label->setText(String("name"));
        label->setAlignment(h, v);
        return label;
    }

    FontColor font{FontSpec(String("Arial"), 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
};

TEST_F(LineTest, BoundingBoxIsAtLeastOneUnitThickAndHitsLieWithinTenUnits)
{
    auto line = makeLine({FPoint(0, 0), FPoint(100, 0)});
    // A level line has no height of its own, so the box takes 1 unit centred on it: y runs from
    // -0.5 to 0.5.
    EXPECT_RECT(line->boundingBox(), 0, -0.5f, 100, 1);
    // The reach of 10 is exclusive: 9.9 away hits and exactly 10 misses. It ends beyond the end
    // points too, where (111, 0) is 11 away.
    EXPECT_TRUE(line->contains(FPoint(50, 9.9f)));
    EXPECT_FALSE(line->contains(FPoint(50, 10)));
    EXPECT_FALSE(line->contains(FPoint(111, 0)));

    auto bent = makeLine({FPoint(0, 0), FPoint(50, 50), FPoint(100, 0)});
    // (50, 45) is equally far from both segments, 5 / sqrt(2) or about 3.5, and the tie goes to
    // the lower index. (70, 30) lies on the second segment itself.
    EXPECT_EQ(bent->segmentAt(FPoint(50, 45)), 0);
    EXPECT_EQ(bent->segmentAt(FPoint(70, 30)), 1);
    EXPECT_RECT(bent->boundingBox(), 0, 0, 100, 50);
}

TEST_F(LineTest, OnlyInnerPointsAreGrabbedAsBends)
{
    auto line = makeLine({FPoint(0, 0), FPoint(50, 50), FPoint(100, 0)});
    // (57, 57) is about 9.9 from the bend and grabs it; (58, 57) is about 10.6 away and does not.
    // The end points give null even when hit exactly.
    EXPECT_EQ(line->vertexAt(FPoint(57, 57)), line->point(1));
    EXPECT_EQ(line->vertexAt(FPoint(58, 57)), nullptr);
    EXPECT_EQ(line->vertexAt(FPoint(0, 0)), nullptr);
    EXPECT_EQ(line->vertexAt(FPoint(100, 0)), nullptr);
}

// The first two points live in the line, the others are made for it; a freed place in the line
// is taken again. Whatever comes and goes, the points held keep their places and values, and the
// leak checker sees every made point deleted once.
TEST_F(LineTest, PointsKeepTheirPlacesWhileOthersComeAndGo)
{
    auto line = makeLine({FPoint(0, 0), FPoint(100, 0)});
    FPoint *start = line->point(0), *end = line->point(1);
    // The list goes from start, end to start, bend, second, end. Replacing start, dropping second
    // and appending last leaves newStart, bend, end, last.
    FPoint *bend = line->insertPoint(FPoint(50, 50), 1);
    FPoint *second = line->insertPoint(FPoint(75, 25), 2);
    line->removePoint(start);
    FPoint *newStart = line->insertPoint(FPoint(-10, 0), 0);
    line->removePoint(second);
    FPoint *last = line->appendPoint(FPoint(200, 0));
    ASSERT_EQ(line->pointCount(), 4);
    // These compare addresses, not values: callers keep point pointers, so a point must not be
    // relocated when its neighbours are inserted or removed.
    EXPECT_EQ(line->point(0), newStart);
    EXPECT_EQ(line->point(1), bend);
    EXPECT_EQ(line->point(2), end);
    EXPECT_EQ(line->point(3), last);
    const FPoint expected[] = {FPoint(-10, 0), FPoint(50, 50), FPoint(100, 0), FPoint(200, 0)};
    for (int i = 0; i < 4; ++i) EXPECT_POINT(*line->point(i), expected[i].x, expected[i].y);
    line->movePoint(bend, FPoint(60, 40));
    EXPECT_POINT(*bend, 60, 40);
    EXPECT_POINT(*end, 100, 0);
}

TEST_F(LineTest, MovingAPointErasesTheOldLineAndRecordsTheNewOne)
{
    auto line = makeLine({FPoint(0, 0), FPoint(100, 0)});
    line->show();
    repaint();
    // Moving a point to where it already is reports success with a nonzero result but neither
    // paints nor records damage.
    EXPECT_NE(line->movePoint(line->point(1), FPoint(100, 0)), 0);
    EXPECT_TRUE(picture.damage().empty());
    EXPECT_EQ(calls(), "");

    line->movePoint(line->point(1), FPoint(100, 50));
    // The recorded call is the erase of the old line; the new line is not drawn until the idle
    // repaint.
    EXPECT_EQ(calls(), "lines (0,0) (100,0)\n");
    EXPECT_EQ(device.calls()[0].pen.color, picture.background());
    ASSERT_EQ(picture.damage().size(), 1u);
    // The old box (0, -0.5, 100, 1) and the new box (0, 0, 100, 50) overlap and merge into one
    // area, from y = -0.5 to 50, hence the height of 50.5.
    EXPECT_RECT(picture.damage()[0], 0, -0.5f, 100, 50.5f);
    repaint();
    // A zero offset is no change, so nothing is recorded. The next call shifts the end from (100,
    // 50) to (110, 60).
    line->translate(FPoint(0, 0));
    EXPECT_TRUE(picture.damage().empty());
    line->translate(FPoint(10, 10));
    EXPECT_POINT(*line->point(1), 110, 60);
}

TEST_F(LineTest, MovingBothEndsAtOnceErasesOnceAndEndsWhereTwoMovesWould)
{
    // Builds two equal, visible lines, so that one movePoints() can be compared with two
    // movePoint() calls on the other, including the label and symbol that follow the ends.
    auto labelled = [&] {
        auto line = makeLine({FPoint(0, 0), FPoint(100, 0)});
        line->setEndSymbol(new GrTriangle(&picture, 8, 10));
        line->setLabel(makeLabel(AlignCentre, AlignStart));
        line->show();
        return line;
    };
    auto oneStep = labelled();
    auto twoSteps = labelled();
    repaint();
    // Both ends are already in place, so this succeeds without painting or damage.
    EXPECT_NE(oneStep->movePoints(oneStep->point(0), FPoint(0, 0), oneStep->point(1), FPoint(100, 0)), 0);
    EXPECT_TRUE(picture.damage().empty());
    EXPECT_EQ(calls(), "");

    oneStep->movePoints(oneStep->point(0), FPoint(0, 100), oneStep->point(1), FPoint(300, 50));
    // Only the old line is painted over: the line never shows the shape with one end moved.
    EXPECT_EQ(calls().find("lines (0,100) (100,0)"), std::string::npos);
    const std::string erased = calls();
    const std::string oldLine = "lines (0,0) (100,0)\n";
    ASSERT_NE(erased.find(oldLine), std::string::npos);
    // The second search starts one character past the first hit; finding nothing there proves that
    // the old line was erased exactly once.
    EXPECT_EQ(erased.find(oldLine, erased.find(oldLine) + 1), std::string::npos);
    // Areas may merge, so the test probes them instead of comparing them: (50, 0) lies on the old
    // line, and (150, 75) is the middle of the new one from (0, 100) to (300, 50).
    bool oldDamaged = false, newDamaged = false;
    for (const FRectangle &area : picture.damage()) {
        oldDamaged |= area.intersects(FRectangle(FPoint(50, 0), 1, 1));
        newDamaged |= area.intersects(FRectangle(FPoint(150, 75), 1, 1));
    }
    EXPECT_TRUE(oldDamaged && newDamaged);

    twoSteps->movePoint(twoSteps->point(0), FPoint(0, 100));
    twoSteps->movePoint(twoSteps->point(1), FPoint(300, 50));
    // The outcome must not depend on whether the ends moved together or one after the other, so
    // points, label box and symbol box are compared exactly.
    EXPECT_EQ(pointsOf(oneStep->points()), pointsOf(twoSteps->points()));
    EXPECT_EQ(oneStep->label()->getBox(), twoSteps->label()->getBox());
    EXPECT_EQ(oneStep->endSymbol()->boundingBox(), twoSteps->endSymbol()->boundingBox());

    // One end already in place: the other moves as movePoint moves it alone.
    oneStep->movePoints(oneStep->point(0), FPoint(0, 100), oneStep->point(1), FPoint(300, 0));
    twoSteps->movePoint(twoSteps->point(1), FPoint(300, 0));
    EXPECT_EQ(pointsOf(oneStep->points()), pointsOf(twoSteps->points()));
    EXPECT_EQ(oneStep->label()->getBox(), twoSteps->label()->getBox());
    oneStep->hide();
    twoSteps->hide();
}

TEST_F(LineTest, LabelStaysBesideTheSameStretchWhenPointsComeAndGo)
{
    auto line = makeLine({FPoint(0, 0), FPoint(100, 0), FPoint(100, 100)});
    line->setLabel(makeLabel(AlignCentre, AlignCentre));
    // Segments count from 0, so 1 is the stretch from (100, 0) to (100, 100). A point inserted
    // before it makes it segment 2, and removing that point makes it 1 again, with the label still
    // centred on (100, 50).
    line->setLabelSegment(1);
    EXPECT_EQ(line->labelSegment(), 1);
    FPoint *inserted = line->insertPoint(FPoint(50, 20), 1);
    EXPECT_EQ(line->labelSegment(), 2);
    line->removePoint(inserted);
    EXPECT_EQ(line->labelSegment(), 1);
    EXPECT_POINT(line->label()->getBox().center(), 100, 50);

    // Removing the last point takes the label to what is then the last segment.
    line->removePoint(line->point(2));
    // Just (0, 0) to (100, 0) remains, so index 1 no longer exists and the label moves to segment
    // 0, centred on (50, 0).
    EXPECT_EQ(line->labelSegment(), 0);
    EXPECT_POINT(line->label()->getBox().center(), 50, 0);

    auto straight = makeLine({FPoint(0, 0), FPoint(100, 0)});
    straight->setLabel(makeLabel(AlignCentre, AlignCentre));
    // A line of two points has segment 0 alone; asking for 1 ends up at 0.
    straight->setLabelSegment(1);
    EXPECT_EQ(straight->labelSegment(), 0);
}

TEST_F(LineTest, LabelCentresOnTheStretchTheSymbolsLeaveFree)
{
    // The triangle takes the last 10 units, leaving 0 to 90 with its middle at 45, so a centred
    // label 20 wide starts at 35. The other two horizontal settings shift it by 18 either way.
    // Vertically, AlignStart begins 2 beyond the line at 102, AlignEnd ends 2 short of it at 85.5
    // + 12.5 = 98, and AlignCentre puts the middle on 100.
    struct Case {
        int h, v;
        float x, y;  // the label box's origin; the label is 20 x 12.5
    } cases[] = {
        {AlignCentre, AlignStart, 35, 102}, {AlignCentre, AlignCentre, 35, 93.75f}, {AlignCentre, AlignEnd, 35, 85.5f},
        {AlignEnd, AlignStart, 53, 102},    {AlignStart, AlignStart, 17, 102},
    };
    for (const Case &c : cases) {
        auto line = makeLine({FPoint(0, 100), FPoint(100, 100)});
        line->setEndSymbol(new GrTriangle(&picture, 8, 10));
        line->setLabel(makeLabel(c.h, c.v));
        EXPECT_RECT(line->label()->getBox(), c.x, c.y, 20, 12.5f);
    }
    auto both = makeLine({FPoint(0, 100), FPoint(100, 100)});
    both->setStartSymbol(new GrTriangle(&picture, 8, 20));
    both->setEndSymbol(new GrTriangle(&picture, 8, 10));
    both->setLabel(makeLabel(AlignCentre, AlignCentre));
    // Symbols of length 20 and 10 leave the stretch from 20 to 90, whose middle is 55.
    EXPECT_FLOAT_EQ(both->label()->getBox().center().x, 55);
}

TEST_F(LineTest, SymbolsFollowTheEndsAndDieWithTheLine)
{
    auto line = makeLine({FPoint(0, 0), FPoint(100, 0)});
    auto *head = new GrTriangle(&picture, 8, 12);
    line->setEndSymbol(head);
    line->setLabel(makeLabel(AlignCentre, AlignCentre));
    line->setStartSymbol(new GrLineCircle(&picture, 0, 10));
    // The head is 8 wide and 12 long: its base lies at x = 100 - 12 = 88, with corners 4 to each
    // side.
    EXPECT_POINT(*head->points()[1], 88, 4);
    // The line now runs along y, so the figure turns with it: the tip follows the end to (0, 100),
    // and the corner that was at y = 4 is at x = -4.
    line->movePoint(line->point(1), FPoint(0, 100));
    EXPECT_POINT(*head->points()[0], 0, 100);
    EXPECT_POINT(*head->points()[1], -4, 88);

    line->show();
    EXPECT_TRUE(head->isShown());
    EXPECT_TRUE(line->label()->isShown());
    line->hide();
    EXPECT_FALSE(head->isShown());
    // The line, its label and its two symbols are each registered with the picture. Deleting the
    // line must delete and unregister the other three as well.
    EXPECT_EQ(picture.objects().count(), 4);
    line.reset();
    EXPECT_EQ(picture.objects().count(), 0);
}

using SelectionTest = LineTest;

TEST_F(SelectionTest, NodeHandlesSitJustOutsideTheBox)
{
    GrRectangle node(&picture, FPoint(100, 100), 50, 30);
    auto *selection = new GrNodeSelection(&node, &brush, true);
    EXPECT_EQ(node.selection(), selection);
    // The box ends at (150, 130). Handles 5 wide start at 94, ending 1 short of the box, or at
    // 152, 2 past it. Indices 0 to 3 are the corners and 4 to 7 the side middles: left, right,
    // smaller y, larger y. Callers get these indices from handleAt(), so the order matters.
    const FPoint expected[] = {{94, 132}, {94, 94},   {152, 94}, {152, 132},
                               {94, 113}, {152, 113}, {123, 94}, {123, 132}};
    ASSERT_EQ(selection->handles().count(), 8);
    for (int i = 0; i < 8; i++) {
        EXPECT_POINT(selection->handles()[i]->origin, expected[i].x, expected[i].y);
        EXPECT_FLOAT_EQ(selection->handles()[i]->width, 5);
    }
    // (96, 96) is inside the corner handle at (94, 94), (110, 96) falls in the gap between two
    // handles, and (125, 134) is inside the handle at (123, 132).
    EXPECT_EQ(selection->handleAt(FPoint(96, 96)), 1);
    EXPECT_EQ(selection->handleAt(FPoint(110, 96)), -1);
    EXPECT_EQ(selection->handleAt(FPoint(125, 134)), 7);
    delete selection;
    // A selection deleted on its own clears the node's pointer to it, so the node does not delete
    // it a second time.
    EXPECT_EQ(node.selection(), nullptr);

    GrRectangle small(&picture, FPoint(0, 0), 10, 10);
    EXPECT_EQ((new GrNodeSelection(&small, &brush, false))->handles().count(), 4);
}

TEST_F(SelectionTest, MovingASelectedNodeRepaintsItsHandles)
{
    GrRectangle node(&picture, FPoint(100, 100), 50, 30);
    node.setPen(&pen);
    node.show();
    auto *selection = new GrNodeSelection(&node, &brush, false);
    EXPECT_TRUE(selection->isShown());
    repaint();
    // The move must take the handles along: their old places are filled with the background at
    // once, and the new places become damage.
    node.moveTo(FPoint(200, 100));
    std::vector<const GrRecordedCall *> handleFills;
    for (const GrRecordedCall &call : device.calls())
        if (call.kind == GrRecordedCall::FilledRectangle) handleFills.push_back(&call);
    ASSERT_FALSE(handleFills.empty());
    // The first fill is handle 0 at its place before the move, which shows that erasing happens
    // before the handles are computed again.
    EXPECT_EQ(handleFills[0]->points[0], (GrDevicePoint{94, 132}));
    for (const GrRecordedCall *fill : handleFills) EXPECT_EQ(fill->brush.color, picture.background());
    EXPECT_POINT(selection->handles()[1]->origin, 194, 94);
    bool newHandlesDamaged = false;
    for (const FRectangle &area : picture.damage())
        newHandlesDamaged |= area.intersects(FRectangle(FPoint(194, 94), 5, 5));
    EXPECT_TRUE(newHandlesDamaged);
    // The node deletes its selection with itself.
}

TEST_F(SelectionTest, LineHandlesStraddleEachSegmentTwentyUnitsInside)
{
    auto line = makeLine({FPoint(0, 0), FPoint(100, 0), FPoint(100, 100)});
    auto *selection = new GrLineSelection(line.get(), &brush);
    EXPECT_EQ(line->selection(), selection);
    ASSERT_EQ(selection->handles().count(), 8);
    // Each segment has four handles, centred 20 units in from either end and 5 to either side. Two
    // segments give 8, and the point inserted below makes three segments and 12 handles without a
    // new selection.
    const FPoint centres[] = {{20, 5}, {20, -5}, {80, 5}, {80, -5}, {95, 20}, {105, 20}, {95, 80}, {105, 80}};
    for (int i = 0; i < 8; i++) EXPECT_POINT(selection->handles()[i]->center(), centres[i].x, centres[i].y);
    line->insertPoint(FPoint(50, 50), 1);
    EXPECT_EQ(selection->handles().count(), 12);
}

TEST_F(SelectionTest, VertexHandlesSurroundTheBendAndLeaveWithTheirOwner)
{
    auto line = makeLine({FPoint(0, 0), FPoint(50, 50), FPoint(100, 0)});
    // The selection registers with the line but is owned by the test; deleting it takes it off the
    // line's list.
    auto vertex = std::make_unique<GrVertexSelection>(line.get(), line->point(1), &brush);
    const FPoint expected[] = {{40, 56}, {40, 40}, {56, 40}, {56, 56}};
    for (int i = 0; i < 4; i++) EXPECT_POINT(vertex->handles()[i]->origin, expected[i].x, expected[i].y);
    line->movePoint(line->point(1), FPoint(60, 60));
    // Handle 1 starts 10 before the bend on both axes, so a bend moved to (60, 60) puts it at (50,
    // 50).
    EXPECT_POINT(vertex->handles()[1]->origin, 50, 50);
    EXPECT_EQ(line->vertexSelections().count(), 1);
    vertex.reset();
    EXPECT_EQ(line->vertexSelections().count(), 0);

    // A removed bend is let go of before it is deleted; other bends keep their selections.
    line->insertPoint(FPoint(80, 20), 2);
    auto removed = std::make_unique<GrVertexSelection>(line.get(), line->point(1), &brush);
    auto kept = std::make_unique<GrVertexSelection>(line.get(), line->point(2), &brush);
    // This removes the bend at (60, 60). The kept selection holds its bend by pointer, not index:
    // that bend slides from index 2 to 1, yet its handle stays at (80 - 10, 20 - 10).
    line->removePoint(line->point(1));
    EXPECT_EQ(removed->vertex(), nullptr);
    EXPECT_EQ(removed->line(), nullptr);
    EXPECT_EQ(line->vertexSelections().count(), 1);
    EXPECT_POINT(kept->handles()[1]->origin, 70, 10);
    removed.reset();
    kept.reset();

    // A line deleted first leaves its vertex selections without a line.
    auto orphan = std::make_unique<GrVertexSelection>(line.get(), line->point(1), &brush);
    line.reset();
    EXPECT_EQ(orphan->line(), nullptr);
}

using LineSymbolTest = PictureTest;

// A failed ASSERT leaves just this helper, not the calling test. The size check comes first so
// that the loop cannot index past the end of expected.
void expectPoints(const VtList<FPoint> &actual, std::vector<FPoint> expected)
{
    std::vector<FPoint> points = pointsOf(actual);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); i++) EXPECT_POINT(points[i], expected[i].x, expected[i].y);
}

TEST_F(LineSymbolTest, EverySymbolComputesItsFigureFromTipAndDirection)
{
    const FPoint tip(100, 0), from(0, 0);
    GrTriangle triangle(&picture, 8, 12);
    triangle.place(tip, from);
    expectPoints(triangle.points(), {{100, 0}, {88, 4}, {88, -4}, {100, 0}});
    // The closing point is the same object as the first, not a copy, so whoever moves or deletes
    // the points must not handle it twice.
    EXPECT_EQ(triangle.points()[3], triangle.points()[0]);
    EXPECT_RECT(triangle.boundingBox(), 88, -4, 12, 8);

    GrUsdTriangle turned(&picture, 8, 12);
    turned.place(tip, from);
    // The same triangle turned round: its point lies 12 back at x = 88 and its flat side at the
    // tip.
    expectPoints(turned.points(), {{88, 0}, {100, 4}, {100, -4}, {88, 0}});

    GrLineDiamond diamond(&picture, 8, 20);
    diamond.place(tip, from);
    expectPoints(diamond.points(), {{100, 0}, {90, -4}, {80, 0}, {90, 4}, {100, 0}});

    GrLineCircle circle(&picture, 0, 10);
    circle.place(tip, from);
    // The circle touches the tip and reaches 10 back, so its centre is (95, 0) and its radius 5;
    // hits 4.9 and 5.1 from the centre lie on either side of the edge.
    EXPECT_RECT(circle.boundingBox(), 90, -5, 10, 10);
    EXPECT_TRUE(circle.contains(FPoint(95, 4.9f)));
    EXPECT_FALSE(circle.contains(FPoint(95, 5.1f)));

    GrHalfStickArrow half(&picture, 8, 10);
    half.place(tip, from);
    expectPoints(half.points(), {{90, -4}, {100, 0}, {90, 0}});

    GrFullStickArrow full(&picture, 8, 10);
    full.place(tip, from);
    // The full arrow is drawn as one stroke: side, tip, shaft, tip again, other side. The second
    // visit to the tip reuses the same point object.
    expectPoints(full.points(), {{90, -4}, {100, 0}, {90, 0}, {100, 0}, {90, 4}});
    EXPECT_EQ(full.points()[3], full.points()[1]);
}

TEST_F(LineSymbolTest, AFromPointOnTheTipPointsFromTheLowerRight)
{
    GrTriangle triangle(&picture, 8, 12);
    triangle.place(FPoint(100, 0), FPoint(100, 0));
    // The base lies back along the diagonal towards (132, 32).
    float back = 12 / std::sqrt(2.0f);
    // The middle of the two base corners shows the direction: 12 / sqrt(2) is about 8.49, so the
    // base centre is near (108.49, 8.49).
    FPoint base = *triangle.points()[1] + *triangle.points()[2];
    EXPECT_POINT(FPoint(base.x / 2, base.y / 2), 100 + back, back);
}

TEST_F(LineSymbolTest, PairPlacesTheSecondSymbolBehindTheFirst)
{
    auto *first = new GrTriangle(&picture, 8, 10);
    auto *second = new GrTriangle(&picture, 8, 10);
    Gr2LineSym pair(first, second);
    EXPECT_FLOAT_EQ(pair.length(), 20);
    pair.place(FPoint(100, 0), FPoint(0, 0));
    // The first symbol covers x from 100 to 90, so the second has its tip at 90 and ends at 80.
    EXPECT_POINT(*second->points()[0], 90, 0);
    EXPECT_RECT(pair.boundingBox(), 80, -4, 20, 8);

    // On a line only 5 units long the direction comes from 20 units back.
    pair.place(FPoint(100, 0), FPoint(95, 0));
    // The second tip at 90 lies beyond the start at 95. Aiming it at the start itself would turn
    // it round; the corner at (80, 4) shows that it still points the same way.
    EXPECT_POINT(*second->points()[0], 90, 0);
    EXPECT_POINT(*second->points()[1], 80, 4);

    pair.show();
    EXPECT_TRUE(first->isShown());
    EXPECT_TRUE(second->isShown());
}

// A symbol placed again keeps the figure it has only where a fresh one would come out the
// same; it then paints nothing, as a message's arrowhead whose start slides along the message.
TEST_F(LineSymbolTest, APlaceAgainGivesTheFigureOfAFreshPlace)
{
    const FPoint tip(100, 50);
    // Along a level or vertical line the distance to the start does not affect the direction, so
    // the figure is kept while the start stays on its side of the tip. The diagonal case has the
    // same direction on paper too, but its arithmetic may round differently, so it counts as a
    // change.
    struct Case {
        const char *course;
        FPoint first;
        FPoint second;
        bool kept;
    } cases[] = {
        {"same point", {0, 50}, {0, 50}, true},
        {"longer along a level line", {0, 50}, {-300, 50}, true},
        {"shorter along a vertical line", {100, -200}, {100, 40}, true},
        {"the other side of a level line", {0, 50}, {300, 50}, false},
        {"the other side of a vertical line", {100, -200}, {100, 300}, false},
        {"a hair off the level", {0, 50}, {-300, 50.001f}, false},
        {"longer along a diagonal", {0, 0}, {-100, -50}, false},
        {"onto the tip", {0, 50}, {100, 50}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.course);
        GrFullStickArrow placedTwice(&picture, 8, 10), fresh(&picture, 8, 10);
        // This arrow has a pen and is shown, so a second place() that changes the figure leaves an
        // erase on the device. The fresh arrow stays hidden and adds no calls.
        placedTwice.setPen(&pen);
        placedTwice.place(tip, c.first);
        placedTwice.show();
        device.clear();
        placedTwice.place(tip, c.second);
        fresh.place(tip, c.second);
        std::vector<FPoint> placed = pointsOf(placedTwice.points()), expected = pointsOf(fresh.points());
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t i = 0; i < placed.size(); i++) {
            // The comparison is exact, without the tolerance of EXPECT_POINT, because keeping the
            // figure is right only if it equals a fresh one to the last bit.
            EXPECT_EQ(placed[i].x, expected[i].x);
            EXPECT_EQ(placed[i].y, expected[i].y);
        }
        EXPECT_EQ(device.calls().empty(), c.kept);
    }
}

TEST_F(LineSymbolTest, SymbolsFillBeforeTheirOutlineAndEraseInTheBackground)
{
    GrTriangle triangle(&picture, 8, 12);
    triangle.setPen(&pen);
    triangle.setBrush(&brush);
    triangle.place(FPoint(100, 0), FPoint(0, 0));
    triangle.show();
    triangle.draw();
    // The fill comes first because, painted later, it would cover the inner part of the outline.
    EXPECT_EQ(calls(), "fillPolygon (100,0) (88,4) (88,-4) (100,0)\nlines (100,0) (88,4) (88,-4) (100,0)\n");
    device.clear();
    triangle.erase();
    ASSERT_EQ(device.calls().size(), 2u);
    // Erasing repeats the same two calls in the same order, with the brush and then the pen
    // switched to the background colour.
    EXPECT_EQ(device.calls()[0].brush.color, picture.background());
    EXPECT_EQ(device.calls()[1].pen.color, picture.background());

    GrHalfStickArrow open(&picture, 8, 10);
    open.setPen(&pen);
    open.setBrush(&brush);
    open.place(FPoint(100, 0), FPoint(0, 0));
    open.show();
    device.clear();
    open.draw();
    // The brush is set, yet nothing is filled: this arrow is an open stroke, so drawing it gives
    // the outline alone.
    EXPECT_EQ(calls(), "lines (90,-4) (100,0) (90,0)\n");
}

}  // namespace
}  // namespace pim
