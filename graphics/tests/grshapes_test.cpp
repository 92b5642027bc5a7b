/*
 * Builds node shapes directly on a test picture and compares their geometry and drawing with
 * figures that can be worked out by hand. The first tests ask single shapes which points they hit
 * and where a line meets their outline. The next ones read the device's calls as text, one call
 * per line, so the order counts as much as the coordinates. The composite tests then resize, move
 * or change the text of a node made of several parts and check that the parts follow. Picture,
 * device, pen and brush come from the fixture.
 */
#include "graphics/objects/shapes/gr2segment.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/shapes/grcross.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/shapes/groverlrectangle.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grrectcentered.h"
#include "graphics/objects/shapes/grrecthorline.h"
#include "graphics/objects/shapes/grroundedrectangle.h"
#include "graphics/objects/shapes/grstickfigure.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/shapes/grtextcircle.h"
#include "graphics/objects/shapes/grvbnode.h"
#include "graphics/objects/shapes/grverline.h"
#include "graphics/tests/grfixture.h"

#include <cmath>
#include <functional>
#include <memory>

namespace pim {
namespace {

using NodeShapeTest = PictureTest;

TEST_F(NodeShapeTest, HitTestsFollowEachOutline)
{
    using Make = std::function<std::unique_ptr<GrNode>(GrPicture *)>;
    // Each lambda returns a pointer to its own shape class. Passing it through Make converts the
    // result to a GrNode pointer, so one table can hold all the shapes.
    auto at = [](auto make) -> Make { return make; };
    // The sheet's cut edge runs from (80,0) to (100,20), where x - y = 80: (95,2) gives 93 and
    // lies beyond it, (85,18) gives 67 and lies under it. The rounded corner has its arc centre at
    // (20,20) and radius 10: (11,11) is 12.7 away, (14,14) only 8.5. The rear rectangle is the
    // front one shifted by (12,-12), here (22,8) to (72,38).
    struct Case {
        const char *shape;
        Make make;
        FPoint point;
        bool hit;
    } cases[] = {
        {"diamond centre", at([](GrPicture *p) { return std::make_unique<GrDiamond>(p, FPoint(0, 0), 100, 50); }),
         FPoint(50, 25), true},
        {"diamond left corner", at([](GrPicture *p) { return std::make_unique<GrDiamond>(p, FPoint(0, 0), 100, 50); }),
         FPoint(0, 25), true},
        {"diamond border", at([](GrPicture *p) { return std::make_unique<GrDiamond>(p, FPoint(0, 0), 100, 50); }),
         FPoint(25, 12.5f), true},
        {"diamond box corner", at([](GrPicture *p) { return std::make_unique<GrDiamond>(p, FPoint(0, 0), 100, 50); }),
         FPoint(10, 5), false},
        {"ellipse inside", at([](GrPicture *p) { return std::make_unique<GrArc>(p, FPoint(0, 0), 100, 50); }),
         FPoint(95, 25), true},
        {"ellipse outside", at([](GrPicture *p) { return std::make_unique<GrArc>(p, FPoint(0, 0), 100, 50); }),
         FPoint(95, 10), false},
        {"circle rim", at([](GrPicture *p) { return std::make_unique<GrArc>(p, FPoint(0, 0), 40, 40); }), FPoint(20, 0),
         true},
        {"circle corner", at([](GrPicture *p) { return std::make_unique<GrArc>(p, FPoint(0, 0), 40, 40); }),
         FPoint(4, 4), false},
        {"fold", at([](GrPicture *p) { return std::make_unique<GrBentRectangle>(p, FPoint(0, 0), 100, 100); }),
         FPoint(95, 2), false},
        {"under the fold",
         at([](GrPicture *p) { return std::make_unique<GrBentRectangle>(p, FPoint(0, 0), 100, 100); }), FPoint(85, 18),
         true},
        {"sheet", at([](GrPicture *p) { return std::make_unique<GrBentRectangle>(p, FPoint(0, 0), 100, 100); }),
         FPoint(95, 50), true},
        {"horizontal line 19 above",
         at([](GrPicture *p) { return std::make_unique<GrHorLine>(p, FPoint(10, 100), 100, 0); }), FPoint(50, 81),
         true},
        {"horizontal line 21 above",
         at([](GrPicture *p) { return std::make_unique<GrHorLine>(p, FPoint(10, 100), 100, 0); }), FPoint(50, 79),
         false},
        {"vertical line 9 beside",
         at([](GrPicture *p) { return std::make_unique<GrVerLine>(p, FPoint(100, 10), 0, 100); }), FPoint(109, 50),
         true},
        {"vertical line 11 beside",
         at([](GrPicture *p) { return std::make_unique<GrVerLine>(p, FPoint(100, 10), 0, 100); }), FPoint(111, 50),
         false},
        {"rounded corner",
         at([](GrPicture *p) { return std::make_unique<GrRoundedRectangle>(p, FPoint(10, 10), 100, 50); }),
         FPoint(11, 11), false},
        {"rounded edge band",
         at([](GrPicture *p) { return std::make_unique<GrRoundedRectangle>(p, FPoint(10, 10), 100, 50); }),
         FPoint(21, 10), true},
        {"rounded corner disc",
         at([](GrPicture *p) { return std::make_unique<GrRoundedRectangle>(p, FPoint(10, 10), 100, 50); }),
         FPoint(14, 14), true},
        {"rear rectangle",
         at([](GrPicture *p) { return std::make_unique<GrOverlRectangle>(p, FPoint(10, 20), 50, 30); }), FPoint(70, 10),
         true},
        {"beside both rectangles",
         at([](GrPicture *p) { return std::make_unique<GrOverlRectangle>(p, FPoint(10, 20), 50, 30); }), FPoint(70, 45),
         false},
        {"stick figure box",
         at([](GrPicture *p) { return std::make_unique<GrStickFigure>(p, FPoint(10, 10), 30, 60); }), FPoint(12, 68),
         true},
    };
    for (const Case &c : cases) {
        // A fresh node per case, destroyed at the end of the pass, so no case sees the state of
        // the one before it.
        std::unique_ptr<GrNode> node = c.make(&picture);
        EXPECT_EQ(node->contains(c.point), c.hit) << c.shape;
    }
}

TEST_F(NodeShapeTest, LinesMeetEachOutlineWhereTheyCrossIt)
{
    // The lines start at the centre, so the answer is where they leave the outline: half the width
    // to the right, half the height down.
    GrArc ellipse(&picture, FPoint(0, 0), 100, 50);
    EXPECT_POINT(ellipse.attachPoint(FLineSegment(FPoint(50, 25), FPoint(200, 25))), 100, 25);
    EXPECT_POINT(ellipse.attachPoint(FLineSegment(FPoint(50, 25), FPoint(50, 200))), 50, 50);
    // This line ends inside the ellipse and never crosses the outline; the answer is then the
    // centre.
    EXPECT_POINT(ellipse.attachPoint(FLineSegment(FPoint(50, 25), FPoint(60, 30))), 50, 25);
    GrArc circle(&picture, FPoint(0, 0), 40, 40);
    EXPECT_POINT(circle.attachPoint(FLineSegment(FPoint(20, 20), FPoint(20, -100))), 20, 0);
    // Degenerate ellipses answer their centre.
    GrArc flat(&picture, FPoint(0, 0), 100, 0), empty(&picture, FPoint(10, 10), 0, 0);
    EXPECT_POINT(flat.attachPoint(FLineSegment(FPoint(50, 0), FPoint(50, 200))), 50, 0);
    EXPECT_POINT(empty.attachPoint(FLineSegment(FPoint(10, 10), FPoint(300, 10))), 10, 10);

    GrDiamond diamond(&picture, FPoint(0, 0), 100, 50);
    EXPECT_POINT(diamond.attachPoint(FLineSegment(FPoint(50, 25), FPoint(50, 200))), 50, 50);
    EXPECT_POINT(diamond.attachPoint(FLineSegment(FPoint(50, 25), FPoint(300, 25))), 100, 25);
    EXPECT_POINT(diamond.attachPoint(FLineSegment(FPoint(50, 25), FPoint(60, 30))), 50, 25);

    // The sheet's cut edge runs from (90,10) to (110,30), so x - y = 80 on it. The line towards
    // (160,-40) keeps x + y = 120, and the two meet at (100,20).
    GrBentRectangle sheet(&picture, FPoint(10, 10), 100, 100);
    EXPECT_POINT(sheet.attachPoint(FLineSegment(FPoint(60, 60), FPoint(60, 300))), 60, 110);
    // Leaving through the fold meets the cut edge.
    EXPECT_POINT(sheet.attachPoint(FLineSegment(FPoint(60, 60), FPoint(160, -40))), 100, 20);

    GrOverlRectangle stack(&picture, FPoint(10, 20), 50, 30);
    // Out of the front box at its top edge, which lies inside the rear one: on to the rear's top.
    EXPECT_POINT(stack.attachPoint(FLineSegment(FPoint(40, 40), FPoint(40, -100))), 40, 8);
    // A line that misses both rectangles gets the centre of the front box, (10 + 25, 20 + 15), not
    // the centre of the outer bounds.
    EXPECT_POINT(stack.attachPoint(FLineSegment(FPoint(200, 200), FPoint(300, 300))), 35, 35);

    GrHorLine bar(&picture, FPoint(10, 100), 100, 0);
    EXPECT_POINT(bar.attachPoint(FLineSegment(FPoint(50, 100), FPoint(50, 300))), 50, 100);
    // The line falls by 50 for every 100 to the left and reaches the bar's height, 100, at x =
    // 100. The bar's centre would be x = 60, so this is a real crossing.
    EXPECT_POINT(bar.attachPoint(FLineSegment(FPoint(200, 50), FPoint(0, 150))), 100, 100);

    // The straight part of the left edge starts one radius below the corner, at (10,20). Both
    // slanting lines have the slope 1/2 and pass through the box corner (10,10), which the arc
    // cuts off.
    GrRoundedRectangle rounded(&picture, FPoint(10, 10), 100, 50);
    // Through the rounded corner the line is snapped to the end of the nearer straight edge.
    EXPECT_POINT(rounded.attachPoint(FLineSegment(FPoint(60, 35), FPoint(-40, -15))), 10, 20);
    EXPECT_POINT(rounded.lineAttachPoint(FLineSegment(FPoint(60, 35), FPoint(-90, -40))), 10, 20);
    // The segment runs to the right, yet the expected point is on the left edge: lineAttachPoint
    // can answer with a point on the line's extension behind the segment's start.
    EXPECT_POINT(rounded.lineAttachPoint(FLineSegment(FPoint(60, 35), FPoint(200, 35))), 10, 35);
}

// Fill first, or it would paint over the inner half of the outline. The expected text also fixes
// the order of the nodes, and the dummy node adds no call although it is shown with a pen and a
// brush like the rest.
TEST_F(NodeShapeTest, ShapesDrawFillsBeforeOutlines)
{
    GrDiamond diamond(&picture, FPoint(0, 0), 100, 50);
    GrBentRectangle sheet(&picture, FPoint(0, 100), 100, 100);
    GrRoundedRectangle rounded(&picture, FPoint(0, 300), 100, 50);
    GrCross cross(&picture, FPoint(200, 0), 10, 20);
    GrDummyNode dummy(&picture);
    for (GrNode *node : std::initializer_list<GrNode *>{&diamond, &sheet, &rounded, &cross, &dummy}) {
        node->setPen(&pen);
        node->setBrush(&brush);
        node->show();
    }
    picture.drawAll();
    EXPECT_EQ(calls(), "fillPolygon (50,50) (0,25) (50,0) (100,25) (50,50)\n"
                       "lines (50,50) (0,25) (50,0) (100,25) (50,50)\n"
                       "fillPolygon (80,100) (100,120) (100,200) (0,200) (0,100) (80,100)\n"
                       "lines (80,100) (100,120) (100,200) (0,200) (0,100) (80,100) (80,120) (100,120)\n"
                       // The rounded rectangle's fill is its whole box, corners included.
                       "fillRectangle (0,300) (100,350)\n"
                       "segments (10,300) (90,300) (100,310) (100,340) (10,350) (90,350) (0,310) (0,340)\n"
                       "arc (0,300) (20,320)\n"
                       "arc (0,330) (20,350)\n"
                       "arc (80,330) (100,350)\n"
                       "arc (80,300) (100,320)\n"
                       "segments (200,0) (210,20) (200,20) (210,0)\n");
    EXPECT_FLOAT_EQ(rounded.radius(), 10);
    // Call 6 is the first arc, at the top left, after two calls each for the diamond and the sheet
    // and the fill and edges of the rounded box. The start angle is not part of the printed text,
    // so it is read from the call itself.
    EXPECT_FLOAT_EQ(device.calls()[6].start, FAngle::pi / 2);
}

// At zoom 2 the width of 80 becomes 160 device pixels, and the line ends at 159. A gap of one unit
// instead of one pixel would be doubled by the zoom and end the line at 158.
TEST_F(NodeShapeTest, DividingLineStopsOnePixelShortAtAnyZoom)
{
    device.setZoom(2);
    GrRectHorLine rectangle(&picture, FPoint(0, 0), 80, 50);
    rectangle.setPen(&pen);
    rectangle.show();
    rectangle.draw();
    EXPECT_EQ(calls(), "rectangle (0,0) (160,100)\nline (0,20) (159,20)\n");
}

// The bounds add the shift of 12 to the front box: the top goes from 20 to 8 and the size from 50
// x 30 to 62 x 42. setBox takes these outer bounds while getBox answers the front box, so feeding
// boundingBox back in changes nothing and returns 1.
TEST_F(NodeShapeTest, OverlappingRectangleTakesItsOuterBoundsAsBox)
{
    GrOverlRectangle stack(&picture, FPoint(10, 20), 50, 30);
    EXPECT_RECT(stack.boundingBox(), 10, 8, 62, 42);
    EXPECT_EQ(stack.setBox(stack.boundingBox()), 1);
    EXPECT_RECT(stack.getBox(), 10, 20, 50, 30);
    // Outer bounds of 112 x 62 leave 100 x 50 for the front box, whose top lies 12 below the outer
    // one.
    stack.setBox(FRectangle(FPoint(0, 0), 112, 62));
    EXPECT_RECT(stack.getBox(), 0, 12, 100, 50);
    // Moving keeps the box's size: only the outer form is read differently.
    stack.moveTo(FPoint(5, 5));
    EXPECT_RECT(stack.getBox(), 5, 5, 100, 50);
    // The rear rectangle's top right corner: 5 + 100 + 12 across and 5 - 12 down.
    EXPECT_POINT(*stack.points()[2], 117, -7);
}

using CompositeShapeTest = PictureTest;

TEST_F(CompositeShapeTest, TextCircleGrowsToTheDiagonalOfItsText)
{
    FontColor font(FontSpec(String("Arial"), 0, 8, 0), Color(0, 0, 0), Color(255, 255, 255));
    // Ten characters of 4 units and a height of 10: a text box of 40 x 10.
    GrTextCircle circle(&picture, String("0123456789"), &font, &pen, FPoint(100, 100), 20);
    // The side is 40 times the square root of 2. The condition folds a second check into this one:
    // if the text were not 40 wide, an empty rectangle would be compared and the test would fail.
    EXPECT_RECT(circle.text()->getBox().width == 40 ? circle.getBox() : FRectangle(), 100, 100, 56.568542f, 56.568542f);
    EXPECT_RECT(circle.circle()->getBox(), 100, 100, 56.568542f, 56.568542f);
    EXPECT_POINT(circle.text()->getBox().center(), circle.getBox().center().x, circle.getBox().center().y);

    circle.text()->setText(String("01234"));
    EXPECT_FLOAT_EQ(circle.text()->getBox().width, 20);
    // A larger font takes effect at the next layout, which measures the text before the circle.
    FontColor larger(FontSpec(String("Arial"), 0, 16, 0), Color(0, 0, 0), Color(255, 255, 255));
    circle.text()->setFontColor(&larger);
    picture.layoutAll();
    // Five characters of 8 units at size 16 make the text 40 wide again. Had the circle been sized
    // before the text was measured, it would still rest on the old width of 20.
    EXPECT_FLOAT_EQ(circle.getBox().width, std::sqrt(2.0f) * 40);
    EXPECT_POINT(circle.text()->getBox().center(), circle.getBox().center().x, circle.getBox().center().y);
    // Lines meet the circle, not the text.
    FPoint centre = circle.getBox().center();
    EXPECT_POINT(circle.attachPoint(FLineSegment(centre, centre + FPoint(100, 0))), centre.x + std::sqrt(2.0f) * 20,
                 centre.y);
}

// The inner node's own size of 1 x 1 is dropped as soon as the pair is formed: it takes the outer
// box less the margin of 5 on each side, so 100 x 60 gives 90 x 50. A resize applies the same
// rule, and a move shifts both by the same amount.
TEST_F(CompositeShapeTest, CentredNodeKeepsItsMarginAfterEveryResize)
{
    auto *outer = new GrRectangle(&picture, FPoint(0, 0), 100, 60);
    auto *inner = new GrArc(&picture, FPoint(0, 0), 1, 1);
    GrRectCentered centred(&picture, outer, inner, 5);
    EXPECT_RECT(inner->getBox(), 5, 5, 90, 50);
    centred.setSize(200, 30);
    EXPECT_RECT(outer->getBox(), 0, 0, 200, 30);
    EXPECT_RECT(inner->getBox(), 5, 5, 190, 20);
    centred.moveTo(FPoint(10, 10));
    EXPECT_RECT(inner->getBox(), 15, 15, 190, 20);
}

TEST_F(CompositeShapeTest, VersionBoxFramesItsMiddleAndShowsItsState)
{
    // The box hands back the addresses of these brushes from stateBrush, so they are declared
    // before it and outlive it.
    Brush background(0, Color(255, 255, 255)), normal(0, Color(200, 200, 200)), selected(0, Color(0, 0, 128)),
        marked(0, Color(255, 0, 0));
    FontSpec first(String("Arial"), 0, 8, 0), second(String("Arial"), 0, 6, 0);
    GrVbNode box(&picture, FPoint(0, 0), 100, 50, &background, &normal, &selected, &marked, &pen, &first, &second);
    box.setFirstLine(String("1.2"));
    box.setSecondLine(String("frozen"));
    // Marks the box as shown without adding damage, which leaves the drawing to the direct call of
    // draw.
    box.markShown();
    EXPECT_TRUE(picture.damage().empty());
    box.draw();
    // The frame covers the middle 60 x 30 of the box. Each line of text is centred on x = 50:
    // "1.2" is 3 x 4 = 12 wide and starts at 44, "frozen" in the smaller font is 6 x 3 = 18 wide
    // and starts at 41.
    EXPECT_EQ(calls(), "fillRectangle (20,10) (80,40)\n"
                       "rectangle (20,10) (80,40)\n"
                       "text (44,22) \"1.2\"\n"
                       "text (41,31) \"frozen\"\n");
    EXPECT_EQ(device.calls()[0].brush, normal);
    EXPECT_EQ(device.calls()[2].background, normal.color);

    box.setMarked(true);
    EXPECT_EQ(box.stateBrush(), &marked);
    // The mark is still set here, so selection takes precedence over it.
    box.setSelected(true);
    EXPECT_EQ(box.stateBrush(), &selected);

    device.clear();
    // Counted after the state changes above, so that only damage added by erase itself would show.
    // erase wipes the whole 100 x 50 box, not just the frame, and hits count over that whole box
    // too.
    std::size_t damaged = picture.damage().size();
    box.erase();
    EXPECT_EQ(calls(), "fillRectangle (0,0) (100,50)\n");
    EXPECT_EQ(picture.damage().size(), damaged);
    EXPECT_TRUE(box.contains(FPoint(1, 1)));
}

}  // namespace
}  // namespace pim
